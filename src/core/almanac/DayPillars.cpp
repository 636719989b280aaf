#include "core/almanac/DayPillars.h"

#include "core/calendar/LunarCalendar.h"
#include "core/calendar/StemBranch.h"
#include "core/sky/SkyEvents.h"
#include "core/sky/YearMemo.h"

#include <array>
#include <cstdlib>

namespace lumora {
namespace {

// Every Gregorian month holds exactly one 节, between its 3rd and 9th day: January 小寒
// (term 1), February 立春 (term 3), … December 大雪 (term 23).
using JieDays = std::array<int, 12>;

JieDays jieDaysOf(int year)
{
    JieDays days{};
    for (const sky::SolarTermMoment& moment : sky::solarTermsOfYear(year))
        if (moment.term % 2 == 1)
            days[static_cast<std::size_t>(moment.time.date.month() - 1)] = moment.time.date.day();
    return days;
}

// A year's terms take a few hundred microseconds from the sky engine; walks and random
// days ask for the same years again and again.
sky::YearMemo<JieDays> keptJieDays(jieDaysOf);

int jieDayOf(int year, int month)
{
    return keptJieDays(year)[static_cast<std::size_t>(month - 1)];
}

// Months counted from January of year 0 (month 0); the count plus this is the month's
// cycle number: 大雪 1900 opened a 戊子 (24) month.
constexpr int kMonthCycleShift = 13;

int cycleOf(int count)
{
    return ((count % 60) + 60) % 60;
}

} // namespace

std::optional<DayPillars> dayPillarsOf(const QDate& date)
{
    if (!inComputedCnRange(date))
        return std::nullopt;
    const int year = date.year();
    const int month = date.month();
    // Before the month's 节 the day still belongs to the month opened by the last one.
    const int monthCount = year * 12 + month - 1 - (date.day() < jieDayOf(year, month) ? 1 : 0);
    // The lunar eleventh and twelfth months early in a Gregorian year close the lunar year before.
    const bool lunarYearBefore = month <= 6 && std::abs(cnMonthOf(CnDateOf(date))) >= 11;
    const int lunarYear = lunarYearBefore ? year - 1 : year;
    return DayPillars{cycleOf(lunarYear - 4), cycleOf(monthCount + kMonthCycleShift), dayCycleOf(date)};
}

} // namespace lumora
