#pragma once
// Each god (神煞) of the almanac's lists from the rule that places it (tables/gods.tsv, after
// 协纪辨方书's 义例 chapters), and what each god favours and forbids (tables/god-yiji.tsv, after its
// 卷十, in the almanac's words by tables/yiji-words.tsv).
//
//   (month branch, day 干支) ──godsOn──> [GodRule] ──ruleText──> "寅月丁日"
//   GodRule::name ──activities──> 宜/忌 [BookActivity]: "结婚姻" for 嫁娶 and 订盟

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace lumora {

struct GodRule {
    QString name;
    QString kind;  // 吉, 凶, or 建除 for the twelve officers' days (建日 … 闭日)
    QString gloss; // how a reason names the rule; empty: from the matching cell
    QString source;
    bool everyMonth = false;           // one cell for all months
    bool bySeason = false;             // the cells of the months of a season are one
    std::array<QStringList, 12> cells; // by the month's branch, 0 子 … 11 亥: stems, branches or 干支

    bool isOfficer() const { return kind == u"建除"; }
};

// One activity of a god's 宜 or 忌 list as the book says it, with the almanac's words for it.
struct BookActivity {
    QString bookWord;         // simplified: "结婚姻"
    QStringList almanacWords; // "嫁娶", "订盟"; empty for the court's affairs the almanac never lists
};

struct GodActivities {
    QList<BookActivity> good; // 宜
    QList<BookActivity> bad;  // 忌
    QString source;
};

class GodRules {
public:
    // The tables, read on first use. Throws lumora::Error when a table is damaged.
    static const GodRules& instance();

    const QList<GodRule>& rules() const { return rules_; }
    // The gods whose rule places them on the day, in the table's order.
    QList<const GodRule*> godsOn(int monthBranch, int dayCycle) const;
    // How the rule places `rule` on the day: its gloss, or "寅月丁日", "春亥日", "甲寅日".
    QString ruleText(const GodRule& rule, int monthBranch, int dayCycle) const;
    const GodRule* rule(const QString& god) const;
    // Nothing for a god 卷十 gives no lists.
    const GodActivities* activities(const QString& god) const;

private:
    GodRules();

    QList<GodRule> rules_;
    QHash<QString, qsizetype> ruleIndex_;
    QHash<QString, GodActivities> activities_;
};

} // namespace lumora
