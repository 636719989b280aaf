#include "core/almanac/GodRules.h"

#include "core/calendar/StemBranch.h"
#include "core/data/Error.h"
#include "core/data/ResourceTable.h"

namespace lumora {
namespace {

Error damaged(QStringView name, const QString& what)
{
    return Error(QStringLiteral("程序内置的表 %1 有误：%2").arg(name.toString(), what));
}

// 0 春 (寅卯辰) … 3 冬 (亥子丑).
int seasonOf(int monthBranch)
{
    return (monthBranch + 10) % 12 / 3;
}

QString seasonName(int season)
{
    return QString(QStringLiteral("春夏秋冬")[season]);
}

QStringList tokensOf(const QString& cell)
{
    return cell == u"-" ? QStringList() : cell.split(u'、');
}

// Checks a token is a stem, a branch or a 干支.
void checkToken(const QString& god, const QString& token)
{
    static const QString kStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
    bool known = token.size() == 1 && (kStems.contains(token[0]) || branchNamed(token[0]));
    for (int cycle = 0; !known && cycle < 60; ++cycle)
        known = cycleName(cycle) == token;
    if (!known)
        throw damaged(u"gods.tsv", QStringLiteral("%1：“%2”不是天干、地支或干支").arg(god, token));
}

GodRule ruleOf(const QStringList& row)
{
    GodRule rule;
    rule.name = row[0];
    rule.kind = row[1];
    rule.gloss = row[4];
    rule.source = row[5];
    const QStringList cells = row[3].split(u' ');
    rule.everyMonth = row[2] == u"any";
    rule.bySeason = row[2] == u"season";
    const qsizetype expected = rule.everyMonth ? 1 : rule.bySeason ? 4 : 12;
    if ((!rule.everyMonth && !rule.bySeason && row[2] != u"month") || cells.size() != expected)
        throw damaged(u"gods.tsv", QStringLiteral("%1 的规则“%2”应有 %3 格").arg(row[0], row[2]).arg(expected));
    for (int month = 0; month < 12; ++month) {
        // Cells run from 正月 (寅) on.
        const qsizetype cell = rule.everyMonth ? 0 : rule.bySeason ? seasonOf(month) : (month + 10) % 12;
        rule.cells[static_cast<std::size_t>(month)] = tokensOf(cells[cell]);
        for (const QString& token : rule.cells[static_cast<std::size_t>(month)])
            checkToken(rule.name, token);
    }
    return rule;
}

// The token of `cell` that the day matches: its stem, its branch or its 干支.
const QString* matchOf(const QStringList& cell, int dayCycle)
{
    const QString name = cycleName(dayCycle);
    for (const QString& token : cell)
        if (token == name || (token.size() == 1 && name.contains(token[0])))
            return &token;
    return nullptr;
}

} // namespace

const GodRules& GodRules::instance()
{
    static const GodRules rules;
    return rules;
}

GodRules::GodRules()
{
    for (const QStringList& row : readResourceTable(QStringLiteral(":/almanac/gods.tsv"), 6)) {
        if (ruleIndex_.contains(row[0]))
            throw damaged(u"gods.tsv", QStringLiteral("%1 出现两次").arg(row[0]));
        ruleIndex_.insert(row[0], rules_.size());
        rules_ << ruleOf(row);
    }

    QHash<QString, BookActivity> words;
    for (const QStringList& row : readResourceTable(QStringLiteral(":/almanac/yiji-words.tsv"), 3))
        words.insert(row[0], BookActivity{row[1], row[2] == u"-" ? QStringList() : row[2].split(u'、')});
    const auto activitiesOf = [&words](const QString& god, const QString& list) {
        QList<BookActivity> activities;
        if (list == u"-")
            return activities;
        for (const QString& word : list.split(u' ')) {
            const auto found = words.constFind(word);
            if (found == words.cend())
                throw damaged(u"god-yiji.tsv", QStringLiteral("%1：“%2”不在 yiji-words.tsv").arg(god, word));
            activities << *found;
        }
        return activities;
    };
    for (const QStringList& row : readResourceTable(QStringLiteral(":/almanac/god-yiji.tsv"), 4))
        activities_.insert(row[0], GodActivities{activitiesOf(row[0], row[1]), activitiesOf(row[0], row[2]), row[3]});
}

QList<const GodRule*> GodRules::godsOn(int monthBranch, int dayCycle) const
{
    QList<const GodRule*> gods;
    for (const GodRule& rule : rules_)
        if (matchOf(rule.cells[static_cast<std::size_t>(monthBranch)], dayCycle))
            gods << &rule;
    return gods;
}

QString GodRules::ruleText(const GodRule& rule, int monthBranch, int dayCycle) const
{
    if (!rule.gloss.isEmpty())
        return rule.gloss;
    const QString* token = matchOf(rule.cells[static_cast<std::size_t>(monthBranch)], dayCycle);
    const QString day = (token ? *token : cycleName(dayCycle)) + u'日';
    if (rule.everyMonth)
        return day;
    if (rule.bySeason)
        return seasonName(seasonOf(monthBranch)) + day;
    return QString(branchName(monthBranch)) + u'月' + day;
}

const GodRule* GodRules::rule(const QString& god) const
{
    const auto found = ruleIndex_.constFind(god);
    return found == ruleIndex_.cend() ? nullptr : &rules_[*found];
}

const GodActivities* GodRules::activities(const QString& god) const
{
    const auto found = activities_.constFind(god);
    return found == activities_.cend() ? nullptr : &*found;
}

} // namespace lumora
