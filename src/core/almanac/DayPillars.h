#pragma once
// A day's three pillars (year, month and day 干支) as the almanac reckons them:
// - the day: the unbroken sixty-day cycle;
// - the month: by 节 — a day on which a 节 (小寒, 立春, … 大雪) falls belongs wholly to the
//   new month, whatever its hour; the 节 days are the calendar's (SkyCalendar.h): from the
//   sky engine, or as the calendar of the time had them;
// - the year (岁次): the lunar year, which changes at 正月初一.

#include <QDate>

#include <optional>

namespace lumora {

struct DayPillars {
    int year = 0; // cycle numbers, 0 甲子 … 59 癸亥
    int month = 0;
    int day = 0;

    int monthBranch() const { return month % 12; } // 0 子 … 11 亥
};

// Nothing outside the computed calendar's years (kFirstComputedCnYear..kLastComputedCnYear).
std::optional<DayPillars> dayPillarsOf(const QDate& date);

} // namespace lumora
