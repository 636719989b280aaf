#include "core/almanac/DayReasons.h"

#include "core/almanac/AlmanacRules.h"
#include "core/almanac/GodRules.h"
#include "core/calendar/StemBranch.h"

#include <QStringList>

namespace lumora {
namespace {

// "天德（寅月丁日）", "天狗（申月戌日，原表未列）".
QString godLabel(const DayGod& god)
{
    QStringList notes;
    if (!god.ruleText.isEmpty())
        notes << god.ruleText;
    if (god.unlisted)
        notes << QStringLiteral("原表未列");
    return notes.isEmpty() ? god.name : god.name + u'（' + notes.join(u'，') + u'）';
}

QStringList listItems(const QString& list)
{
    return list.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

QList<DayGod> godsOfDay(int monthBranch, int dayCycle)
{
    const GodRules& rules = GodRules::instance();
    const DayLists& lists = AlmanacRules::instance().lists(monthBranch, dayCycle);
    const QStringList listed = listItems(lists.jsyq) + listItems(lists.xsyq);
    const QList<const GodRule*> placed = rules.godsOn(monthBranch, dayCycle);
    QList<DayGod> gods;
    for (const QString& name : listed) {
        // A god its rule does not place on the day keeps the lists' word for it, without a rule text.
        const GodRule* rule = rules.rule(name);
        gods << DayGod{name, rule && placed.contains(rule) ? rules.ruleText(*rule, monthBranch, dayCycle) : QString(),
                       false};
    }
    for (const GodRule* rule : placed)
        if (!listed.contains(rule->name))
            gods << DayGod{rule->name, rules.ruleText(*rule, monthBranch, dayCycle), !rule->isOfficer()};
    return gods;
}

QString reasonFor(bool good, const QString& item, const QList<DayGod>& gods)
{
    QStringList clauses;
    for (const DayGod& god : gods) {
        const GodActivities* activities = GodRules::instance().activities(god.name);
        if (!activities)
            continue;
        QStringList words;
        for (const BookActivity& activity : good ? activities->good : activities->bad)
            if (activity.almanacWords.contains(item) && !words.contains(activity.bookWord))
                words << activity.bookWord;
        if (!words.isEmpty())
            clauses << godLabel(god) + (good ? u'宜' : u'忌') + words.join(u'、');
    }
    return clauses.isEmpty() ? kNoReason.toString() : clauses.join(u'；');
}

QList<ItemReason> itemReasons(int monthBranch, int dayCycle)
{
    const DayLists& lists = AlmanacRules::instance().lists(monthBranch, dayCycle);
    const QList<DayGod> gods = godsOfDay(monthBranch, dayCycle);
    QList<ItemReason> reasons;
    for (const QString& item : listItems(lists.yi))
        reasons << ItemReason{true, item, reasonFor(true, item, gods)};
    for (const QString& item : listItems(lists.ji))
        reasons << ItemReason{false, item, reasonFor(false, item, gods)};
    return reasons;
}

QString whyText(int monthBranch, int dayCycle, const QString& item)
{
    for (const ItemReason& reason : itemReasons(monthBranch, dayCycle))
        if (reason.item == item)
            return item + (reason.good ? QStringLiteral("：宜，因为 ") : QStringLiteral("：不宜，因为 ")) +
                   reason.reason;
    const QList<DayGod> gods = godsOfDay(monthBranch, dayCycle);
    QStringList said;
    for (const bool good : {true, false})
        if (const QString reason = reasonFor(good, item, gods); reason != kNoReason)
            said << reason;
    return item + QStringLiteral("：未列入：") +
           (said.isEmpty() ? QStringLiteral("本日神煞于此无宜无忌") : QStringLiteral("本日") + said.join(u'；'));
}

} // namespace lumora
