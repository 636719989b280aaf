#include "core/almanac/DayHours.h"

#include "core/almanac/ComputedAlmanac.h"
#include "core/almanac/DailyAlmanac.h"
#include "core/calendar/SkyFacts.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/data/WindowWords.h"

namespace lumora {
namespace {

// One statement for the facts and the hours, read by position in the order named: each
// opening of the data file costs more than the rest of the read. First the day's facts and
// its 干支 from lumora_extra, then the hour's index and fields from shichen. The day's row
// comes back even when its 干支 joins no hour (the hour's columns NULL then), so a damaged
// day is told from one the tables lack.
enum Column {
    DutyGod,
    Path,
    Mansion,
    MansionLuck,
    Joy,
    Fortune,
    Wealth,
    YangNoble,
    YinNoble,
    DayGanZhi,
    HourIndex,
};
constexpr QStringView kHourlySql =
    u"select zhishen, lumora_extra.huangdao, xiu, xiuluck, xishen, fushen, caishen, yanggui, yingui, "
    u"lumora_extra.rgz, idx, shiduan, ganzhi, tianshen, shichen.huangdao, jixiong, cong, yi, ji from lumora_extra "
    u"left join shichen on shichen.rgz = lumora_extra.rgz where lumora_extra.gn = #%1# order by idx";

DayFacts factsOf(const Query& query)
{
    return DayFacts{query.text(DutyGod),
                    query.text(Path),
                    query.text(Mansion),
                    query.text(MansionLuck),
                    query.text(Joy),
                    query.text(Fortune),
                    query.text(Wealth),
                    query.text(YangNoble),
                    query.text(YinNoble),
                    {},
                    {},
                    {}};
}

// The hours of a computed day, by its 干支, in the layout of the columns from HourIndex on.
constexpr QStringView kHoursOfGanZhiSql =
    u"select idx, shiduan, ganzhi, tianshen, huangdao, jixiong, cong, yi, ji from shichen where rgz = '%1' order by idx";
constexpr int kHourIndexOnly = 0;

DoubleHour hourOf(const Query& query, int firstHourColumn)
{
    auto at = [&](int offset) { return query.text(firstHourColumn + offset); };
    return DoubleHour{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

// Reads the hours from the current row on: the hour's index in column indexColumn, its
// fields after it. Throws when a field is missing or the day has other than thirteen.
QList<DoubleHour> hoursFrom(Query& query, int indexColumn, const QString& dateText)
{
    QList<DoubleHour> hours;
    // A day whose 干支 the hour table lacks joins no hour: its idx comes back NULL.
    const bool hasHours = query.hasRow() && query.nullColumns(indexColumn, indexColumn + 1).isEmpty();
    QStringList damagedHourFields;
    if (hasHours) {
        do {
            for (const QString& field : query.nullColumns(indexColumn + 1))
                if (!damagedHourFields.contains(field))
                    damagedHourFields << field;
            hours << hourOf(query, indexColumn + 1);
        } while (query.next());
    }
    if (!damagedHourFields.isEmpty())
        throw Error(damagedEntryMessage(dateText, u"shichen", damagedHourFields));
    if (hours.size() != kDoubleHourCount)
        throw Error(WindowWords::tr("黄历数据中 %1 的时辰有 %2 个，应为 %3 个")
                        .arg(dateText)
                        .arg(hours.size())
                        .arg(kDoubleHourCount));
    return hours;
}

std::optional<HourlyAlmanac> computedHourlyAlmanac(Query& query, const QDate& date, const QString& dateText)
{
    std::optional<ComputedDay> day = computedAlmanacDay(date);
    if (!day)
        return std::nullopt;
    query.close();
    query.setSql(kHoursOfGanZhiSql.toString().arg(day->ganZhi));
    query.open();
    return HourlyAlmanac{std::move(day->facts), hoursFrom(query, kHourIndexOnly, dateText)};
}

} // namespace

QString dutyGodLine(const QString& dutyGod, const QString& path)
{
    return QStringLiteral("值神:%1(%2)").arg(dutyGod, path);
}

QStringList DoubleHour::fields() const
{
    return {range, ganZhi, dutyGod, path, luck, clash, yi, ji};
}

bool DoubleHour::isAuspicious() const
{
    return luck == u"吉";
}

bool DayFacts::isHuangdao() const
{
    return path == kHuangdaoPath;
}

QStringList DayFacts::lines() const
{
    QStringList lines{
        dutyGodLine(dutyGod, path),
        QStringLiteral("星宿:%1(%2)").arg(mansion, mansionLuck),
        QStringLiteral("吉神方位:喜神%1 福神%2 财神%3 阳贵%4 阴贵%5").arg(joy, fortune, wealth, yangNoble, yinNoble),
    };
    if (!solarTerm.isEmpty())
        lines << QStringLiteral("节气:") + solarTerm;
    if (!newMoon.isEmpty())
        lines << QStringLiteral("朔:") + newMoon;
    return lines;
}

QStringList DayFacts::shownLines() const
{
    return holiday.isEmpty() ? lines() : lines() << QStringLiteral("节假日:") + holiday;
}

std::optional<HourlyAlmanac> queryHourlyAlmanac(Query& query, const QString& dateText)
{
    const QDate date = dateOfDayText(dateText);
    std::optional<HourlyAlmanac> day;
    if (!isStoredAlmanacDay(date)) {
        day = computedHourlyAlmanac(query, date, dateText);
    } else {
        query.close();
        query.setSql(kHourlySql.toString().arg(dateText));
        query.open();
        if (!query.hasRow())
            return std::nullopt;
        if (const QStringList damaged = query.nullColumns(DutyGod, HourIndex); !damaged.isEmpty())
            throw Error(damagedEntryMessage(dateText, u"lumora_extra", damaged));
        const DayFacts facts = factsOf(query);
        day = HourlyAlmanac{facts, hoursFrom(query, HourIndex, dateText)};
    }
    if (day) {
        day->facts.solarTerm = solarTermWithMoment(date);
        day->facts.newMoon = newMoonClock(date);
    }
    return day;
}

} // namespace lumora
