#pragma once
// Why a day is good for one thing and bad for another: for each item of its 宜 and 忌 lists, the
// gods of the day (the almanac's lists, the 建除 officer, and gods the book's rules place there that
// the lists leave out) whose 宜 or 忌 in 协纪辨方书 卷十 name it (GodRules.h).
//
//   (month branch, day 干支) ──godsOfDay──> [DayGod] ──reasonFor(item)──> "天德（寅月丁日）宜结婚姻；…"
//
// Not weighed here: the book's grading of a day (宜忌等第) and its 铺注条例, which strike a god's 宜
// when stronger evils meet it; an item is traced to every god that names it.

#include <QList>
#include <QString>

namespace lumora {

struct DayGod {
    QString name;
    QString ruleText;      // "寅月丁日"; empty for a god of the lists without a rule
    bool unlisted = false; // placed by its rule, left out of the almanac's lists
};

struct ItemReason {
    bool good = true; // 宜, or 忌
    QString item;
    QString reason; // clauses joined by "；", or kNoReason
};

inline constexpr QStringView kNoReason = u"无对应神煞";

// The day's gods: those of the 吉神宜趋 and 凶神宜忌 lists, then the officer, then the gods whose
// rule places them on the day but the lists leave out.
QList<DayGod> godsOfDay(int monthBranch, int dayCycle);

// The gods among `gods` whose 宜 (good) or 忌 list names `item`, as "天恩（…）宜庆赐赏贺" clauses
// joined by "；"; kNoReason when none does.
QString reasonFor(bool good, const QString& item, const QList<DayGod>& gods);

// Every item of the day's 宜 list, then of its 忌 list, with its reason.
QList<ItemReason> itemReasons(int monthBranch, int dayCycle);

// The answer to "why is `item` (not) listed on the day": "嫁娶：不宜，因为 …", "祭祀：宜，因为 …",
// or "入宅：未列入：…" (what the day's gods say of it, if anything).
QString whyText(int monthBranch, int dayCycle, const QString& item);

} // namespace lumora
