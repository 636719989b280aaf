#include "core/almanac/DayHours.h"

#include "core/almanac/DailyAlmanac.h"
#include "core/calendar/SkyFacts.h"
#include "core/data/Error.h"
#include "core/data/Query.h"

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
    FirstHourColumn,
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

DoubleHour hourOf(const Query& query)
{
    auto at = [&](int offset) { return query.text(FirstHourColumn + offset); };
    return DoubleHour{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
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
    query.close();
    query.setSql(kHourlySql.toString().arg(dateText));
    query.open();
    if (!query.hasRow())
        return std::nullopt;
    if (const QStringList damaged = query.nullColumns(DutyGod, HourIndex); !damaged.isEmpty())
        throw Error(damagedEntryMessage(dateText, u"lumora_extra", damaged));
    HourlyAlmanac day{factsOf(query), {}};
    const QStringList parts = dateText.split(u'-'); // a checked date, "2015-6-9"
    const QDate date(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
    day.facts.solarTerm = solarTermWithMoment(date);
    day.facts.newMoon = newMoonClock(date);
    // A day whose 干支 the hour table lacks joins no hour: its idx comes back NULL.
    const bool hasHours = query.nullColumns(HourIndex, FirstHourColumn).isEmpty();
    QStringList damagedHourFields;
    if (hasHours) {
        do {
            for (const QString& field : query.nullColumns(FirstHourColumn))
                if (!damagedHourFields.contains(field))
                    damagedHourFields << field;
            day.hours << hourOf(query);
        } while (query.next());
    }
    if (!damagedHourFields.isEmpty())
        throw Error(damagedEntryMessage(dateText, u"shichen", damagedHourFields));
    if (day.hours.size() != kDoubleHourCount)
        throw Error(QStringLiteral("黄历数据中 %1 的时辰有 %2 个，应为 %3 个")
                        .arg(dateText)
                        .arg(day.hours.size())
                        .arg(kDoubleHourCount));
    return day;
}

} // namespace lumora
