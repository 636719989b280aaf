#include "core/calendar/Holidays.h"

#include "core/data/DamagedRecord.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/data/ShownText.h"
#include "core/data/WindowWords.h"

namespace lumora {
namespace {

constexpr QStringView kOffMark = u"休";
constexpr QStringView kWorkdayMark = u"班";

constexpr QStringView kTable = u"holidays";
enum Column { Date, Kind, Name };
constexpr QStringView kDaysSql = u"select gn, kind, name from holidays where gn >= #%1# and gn <= #%2# order by gn";
constexpr QStringView kYearsSql = u"select min(gn), max(gn) from holidays";

QString sqlDate(const QDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

// A damaged row stops the reading: a day shown without its name or mark, or a name that
// would break the line of `holidays` or a feed's SUMMARY, is worse than no answer.
HolidayDay dayOf(const Query& query)
{
    const QString dateText = query.text(Date);
    const QDate date = QDate::fromString(dateText, Qt::ISODate);
    if (!date.isValid())
        throw Error(WindowWords::tr("节假日数据中的日期“%1”无效").arg(shownText(dateText)));
    const QString record = WindowWords::tr("节假日数据中 %1 的记录").arg(dateText);
    requireValues(query, record, kTable);
    const QString mark = query.text(Kind);
    if (mark != kOffMark && mark != kWorkdayMark)
        throw Error(damagedRecordMessage(record, kTable, {QStringLiteral("kind")},
                                         WindowWords::tr("是“%1”，不是“休”或“班”").arg(shownText(mark))));
    const QString name = query.text(Name);
    if (name.isEmpty() || holdsControlCharacter(name))
        throw Error(damagedRecordMessage(record, kTable, {QStringLiteral("name")},
                                         name.isEmpty() ? WindowWords::tr("是空的") : WindowWords::tr("含有控制字符")));
    return HolidayDay{date, mark == kOffMark ? HolidayKind::Off : HolidayKind::Workday, name};
}

} // namespace

QString holidayMark(HolidayKind kind)
{
    return (kind == HolidayKind::Off ? kOffMark : kWorkdayMark).toString();
}

QString holidayTitle(const HolidayDay& day)
{
    return QStringLiteral("%1（%2）").arg(day.name, holidayMark(day.kind));
}

QList<HolidayDay> queryHolidays(Query& query, const QDate& first, const QDate& last)
{
    query.close();
    query.setSql(kDaysSql.toString().arg(sqlDate(first), sqlDate(last)));
    query.open();
    QList<HolidayDay> days;
    if (query.hasRow()) {
        do {
            days << dayOf(query);
        } while (query.next());
    }
    query.close();
    return days;
}

QMap<QDate, HolidayDay> queryHolidayMap(Query& query, const QDate& first, const QDate& last)
{
    QMap<QDate, HolidayDay> days;
    for (const HolidayDay& day : queryHolidays(query, first, last))
        days.insert(day.date, day);
    return days;
}

QString queryHolidayTitle(Query& query, const QDate& date)
{
    const QList<HolidayDay> days = queryHolidays(query, date, date);
    return days.isEmpty() ? QString() : holidayTitle(days.first());
}

std::optional<HolidayYears> queryHolidayYears(Query& query)
{
    query.close();
    query.setSql(kYearsSql.toString());
    query.open();
    const QDate first = QDate::fromString(query.hasRow() ? query.text(0) : QString(), Qt::ISODate);
    const QDate last = QDate::fromString(query.hasRow() ? query.text(1) : QString(), Qt::ISODate);
    query.close();
    if (!first.isValid() || !last.isValid())
        return std::nullopt;
    return HolidayYears{first.year(), last.year()};
}

} // namespace lumora
