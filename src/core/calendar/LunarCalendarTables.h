#pragma once
// The constant tables behind the lunar calendar, one lookup each. Callers keep the year within
// kFirstCnYear..kLastCnYear and the month within 1..12.

#include "core/calendar/LunarCalendar.h"

#include <cstdint>

namespace lumora::detail {

constexpr bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The days of the tables, 1901-01-01 to 2050-12-31, and the first one's Julian day.
inline constexpr int kTableDayCount = 150 * 365 + 37;
inline constexpr qint64 kFirstTableJulianDay = 2415386;

// The lunar date of a day of the tables, 0..kTableDayCount - 1 from 1901-01-01.
CnDateCode cnDateOfTableDay(int day);

// The month's two solar-term days, packed: high nibble 15 − first day, low nibble second
// day − 15.
std::uint8_t solarTermByte(int year, int month);

} // namespace lumora::detail
