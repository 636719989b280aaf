#pragma once
// Lunar anniversaries: the Gregorian day on which a lunar month and day (a birthday, a
// memorial day) falls in a lunar year. Where the year has no exact match:
//   - a date of a leap month falls on the same day of the ordinary month in a year
//     without that leap month;
//   - a 30th falls on the 29th of a month of 29 days.
//
//   (lunar year, LunarDay) ──anniversaryIn──> QDate (invalid past the lunar tables)

#include "core/calendar/LunarCalendar.h"

#include <QDate>
#include <QString>

namespace lumora {

struct LunarDay {
    int month = 1; // 1..12
    int day = 1;   // 1..30
    bool leap = false;
};

// The day in the lunar year that begins with 正月初一 of the Gregorian year `lunarYear`;
// invalid when that year is not whole in the lunar tables as far as the day.
QDate anniversaryIn(int lunarYear, const LunarDay& lunarDay);

// The lunar year a day belongs to: its Gregorian year, one less before 正月初一.
int lunarYearOf(const QDate& date);

// "八月十五", "闰四月三十": the lunar day asked for, as typed.
QString lunarDayText(const LunarDay& lunarDay);

} // namespace lumora
