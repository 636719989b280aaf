#include "core/almanac/AlmanacRules.h"

#include "core/calendar/StemBranch.h"
#include "core/data/Error.h"
#include "core/data/ResourceTable.h"

#include <utility>

namespace lumora {
namespace {

QList<QStringList> table(QStringView name, int columns)
{
    return readResourceTable(QStringLiteral(":/almanac/") + name.toString(), columns);
}

Error damaged(QStringView name, const QString& what)
{
    return Error(QStringLiteral("程序内置的表 %1 有误：%2").arg(name.toString(), what));
}

// The rows of a table that lists its keys in a fixed order, checked for their number.
QList<QStringList> orderedTable(QStringView name, int columns, qsizetype rowCount)
{
    QList<QStringList> rows = table(name, columns);
    if (rows.size() != rowCount)
        throw damaged(name, QStringLiteral("%1 行，应为 %2 行").arg(rows.size()).arg(rowCount));
    return rows;
}

// Throws unless a row's key is the one its place in the table stands for.
void checkKey(QStringView name, const QString& key, const QString& expected)
{
    if (key != expected)
        throw damaged(name, QStringLiteral("“%1”处应为“%2”").arg(key, expected));
}

int cycleNamed(QStringView name, const QString& text)
{
    for (int cycle = 0; cycle < 60; ++cycle)
        if (cycleName(cycle) == text)
            return cycle;
    throw damaged(name, QStringLiteral("“%1”不是干支").arg(text));
}

int branchNamedIn(QStringView name, const QString& text)
{
    const std::optional<int> branch = text.size() == 1 ? branchNamed(text[0]) : std::nullopt;
    if (!branch)
        throw damaged(name, QStringLiteral("“%1”不是地支").arg(text));
    return *branch;
}

int numberIn(QStringView name, const QString& text, int last, int lastMarker)
{
    if (text == u"last")
        return lastMarker;
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > last)
        throw damaged(name, QStringLiteral("“%1”不是 1 至 %2 的数").arg(text).arg(last));
    return number;
}

OverviewFestival festivalOf(const QStringList& row)
{
    constexpr QStringView kName = u"overview-festivals.tsv";
    OverviewFestival festival;
    festival.name = row[0];
    festival.calendar = row[1] == u"lunar" ? OverviewFestival::Calendar::Lunar : OverviewFestival::Calendar::Gregorian;
    festival.month = numberIn(kName, row[2], 12, 0);
    if (!row[3].isEmpty()) {
        festival.day = numberIn(kName, row[3], 31, OverviewFestival::kLastDay);
    } else {
        festival.weekday = numberIn(kName, row[4], 7, 0);
        festival.week = numberIn(kName, row[5], 4, OverviewFestival::kLastWeek);
    }
    return festival;
}

} // namespace

bool OverviewFestival::fallsOn(const QDate& date, int cnMonth, int cnDay, bool lastCnDay) const
{
    if (calendar == Calendar::Lunar)
        return cnMonth == month && (day == kLastDay ? lastCnDay : cnDay == day);
    if (date.month() != month)
        return false;
    if (day != 0)
        return date.day() == day;
    if (date.dayOfWeek() != weekday)
        return false;
    return week == kLastWeek ? date.addDays(7).month() != month : (date.day() - 1) / 7 + 1 == week;
}

const AlmanacRules& AlmanacRules::instance()
{
    static const AlmanacRules rules;
    return rules;
}

AlmanacRules::AlmanacRules()
{
    constexpr QStringView kLists = u"day-lists.tsv";
    std::array<bool, 720> listed{};
    for (const QStringList& row : orderedTable(kLists, 6, 720)) {
        const int key = branchNamedIn(kLists, row[0]) * 60 + cycleNamed(kLists, row[1]);
        if (std::exchange(listed[static_cast<std::size_t>(key)], true))
            throw damaged(kLists, QStringLiteral("%1月 %2 出现两次").arg(row[0], row[1]));
        lists_[static_cast<std::size_t>(key)] = DayLists{row[2], row[3], row[4], row[5]};
    }

    const QList<QStringList> cycleRows = orderedTable(u"day-cycle.tsv", 4, 60);
    for (int cycle = 0; cycle < 60; ++cycle) {
        const QStringList& row = cycleRows[cycle];
        checkKey(u"day-cycle.tsv", row[0], cycleName(cycle));
        cycleDays_[static_cast<std::size_t>(cycle)] = CycleDayFacts{row[1], row[2], row[3]};
    }

    const QList<QStringList> stemRows = orderedTable(u"stems.tsv", 7, 10);
    for (std::size_t stem = 0; stem < stems_.size(); ++stem) {
        const QStringList& row = stemRows[static_cast<qsizetype>(stem)];
        checkKey(u"stems.tsv", row[0], cycleName(static_cast<int>(stem)).left(1));
        stems_[stem] = StemFacts{row[1], row[2], row[3], row[4], row[5], row[6]};
    }

    const QList<QStringList> branchRows = orderedTable(u"branches.tsv", 2, 12);
    const QList<QStringList> officerRows = orderedTable(u"officers.tsv", 1, 12);
    const QList<QStringList> godRows = orderedTable(u"duty-gods.tsv", 2, 12);
    for (std::size_t i = 0; i < 12; ++i) {
        const auto at = static_cast<qsizetype>(i);
        checkKey(u"branches.tsv", branchRows[at][0], branchName(static_cast<int>(i)));
        branchPzbj_[i] = branchRows[at][1];
        officers_[i] = officerRows[at][0];
        dutyGods_[i] = NamedLuck{godRows[at][0], godRows[at][1]};
    }

    const QList<QStringList> mansionRows = orderedTable(u"mansions.tsv", 2, 28);
    for (std::size_t i = 0; i < mansions_.size(); ++i)
        mansions_[i] = NamedLuck{mansionRows[static_cast<qsizetype>(i)][0], mansionRows[static_cast<qsizetype>(i)][1]};

    for (const QStringList& row : table(u"overview-festivals.tsv", 6))
        festivals_ << festivalOf(row);
}

const DayLists& AlmanacRules::lists(int monthBranch, int dayCycle) const
{
    return lists_[static_cast<std::size_t>(monthBranch * 60 + dayCycle)];
}

const CycleDayFacts& AlmanacRules::cycleDay(int dayCycle) const
{
    return cycleDays_[static_cast<std::size_t>(dayCycle)];
}

const StemFacts& AlmanacRules::stem(int stem) const
{
    return stems_[static_cast<std::size_t>(stem)];
}

const QString& AlmanacRules::branchPzbj(int branch) const
{
    return branchPzbj_[static_cast<std::size_t>(branch)];
}

const QString& AlmanacRules::officer(int monthBranch, int dayBranch) const
{
    // 建 on the day whose branch is the month's, then one officer a day.
    return officers_[static_cast<std::size_t>((dayBranch - monthBranch + 12) % 12)];
}

const NamedLuck& AlmanacRules::dutyGod(int monthBranch, int dayBranch) const
{
    // 青龙 on the branch 8 + twice the month's: 子 in 寅 and 申 months.
    return dutyGods_[static_cast<std::size_t>(((dayBranch - 2 * monthBranch - 8) % 12 + 24) % 12)];
}

const NamedLuck& AlmanacRules::mansion(const QDate& date) const
{
    return mansions_[static_cast<std::size_t>(((date.toJulianDay() % 28) + 28) % 28)];
}

} // namespace lumora
