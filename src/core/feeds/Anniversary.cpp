#include "core/feeds/Anniversary.h"

#include "core/feeds/CalendarFeed.h"

namespace lumora {
namespace {

constexpr int kNewYearCode = 101; // 正月初一

// 正月初一 of the lunar year; it falls between 21 January and 20 February.
QDate newYearOf(int lunarYear)
{
    for (QDate date(lunarYear, 1, 21); date.month() < 3; date = date.addDays(1))
        if (CnDateOf(date) == kNewYearCode)
            return date;
    return {};
}

struct MonthSpan {
    QDate first; // its 初一; invalid when the month is not in the year or the tables
    int length = 0;
};

// The month of the lunar year whose codes carry `monthValue` (negative for a leap month),
// whole within the tables.
MonthSpan monthIn(int lunarYear, int monthValue)
{
    const QDate newYear = newYearOf(lunarYear);
    if (!newYear.isValid())
        return {};
    // A month begins at most 13 months of 30 days after 正月初一.
    for (QDate date = newYear; date < newYear.addDays(13 * 30); date = date.addDays(1)) {
        const CnDateCode code = CnDateOf(date);
        if (code == 0 || (code == kNewYearCode && date != newYear))
            return {};
        if (cnMonthOf(code) != monthValue)
            continue;
        int length = 1;
        while (cnMonthOf(CnDateOf(date.addDays(length))) == monthValue)
            ++length;
        if (CnDateOf(date.addDays(length)) == 0)
            return {}; // cut off by the end of the tables
        return MonthSpan{date, length};
    }
    return {};
}

} // namespace

QDate anniversaryIn(int lunarYear, const LunarDay& lunarDay)
{
    MonthSpan month = lunarDay.leap ? monthIn(lunarYear, -lunarDay.month) : MonthSpan{};
    if (!month.first.isValid())
        month = monthIn(lunarYear, lunarDay.month);
    if (!month.first.isValid())
        return {};
    return month.first.addDays(std::min(lunarDay.day, month.length) - 1);
}

int lunarYearOf(const QDate& date)
{
    const QDate newYear = newYearOf(date.year());
    return newYear.isValid() && date < newYear ? date.year() - 1 : date.year();
}

QString lunarDayText(const LunarDay& lunarDay)
{
    const CnDateCode code = lunarDay.month * 100 + lunarDay.day;
    return lunarDateText(lunarDay.leap ? -code : code);
}

} // namespace lumora
