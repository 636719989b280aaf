#pragma once
// The moments of the solar terms and the new moons, computed from the sky for 1800–2200,
// in Beijing time (UTC+8) to the second.
//
//   year ──solarTermsOfYear──> 24 × (term number, Beijing moment), in time order
//   year ──newMoonsOfYear──> the Beijing moments of the year's new moons
//
// A solar term is the moment the Sun's apparent longitude reaches a multiple of 15°; a new
// moon, the moment the Moon's apparent longitude equals the Sun's. Both are found in
// Terrestrial Time and turned into Beijing time with ΔT (DeltaT.h), taking UTC as UT1
// (they differ by under a second). Calendars before 1929 reckoned for Beijing's meridian,
// before 1912 by the Qing court's own methods, then in local mean time (UTC+7:45:40): a
// term or new moon within minutes of midnight may fall on another day there, and the
// calendar follows those days (core/calendar/CalendarOfTheTime.h).

#include <QDate>
#include <QList>
#include <QString>

namespace lumora::sky {

inline constexpr int kFirstSkyYear = 1800;
inline constexpr int kLastSkyYear = 2200;
// The mean length of a lunation in days (J. Meeus, "Astronomical Algorithms", eq. 49.1).
inline constexpr double kMeanSynodicMonth = 29.530588861;

struct BeijingTime {
    QDate date;
    int second = 0; // of the day, 0..86399

    QString clockText() const;    // "HH:MM:SS"
    QString dateTimeText() const; // "YYYY-MM-DD HH:MM:SS"
};

struct SolarTermMoment {
    int term; // 1 小寒 … 24 冬至, the numbering of SolarTermOf
    BeijingTime time;
};

// For years kFirstSkyYear..kLastSkyYear; empty outside. Every term of a Gregorian year
// falls in it (小寒 early in January, 冬至 late in December).
QList<SolarTermMoment> solarTermsOfYear(int year);
// The new moons whose Beijing date lies in `year`, in time order; empty outside the span.
QList<BeijingTime> newMoonsOfYear(int year);

// The building blocks, for the lunar calendar and the tests: the moment in TT (Julian day)
// of the solar term `term` of `year` and of the new moon nearest to `jdTT`, and the
// Beijing time of a TT moment.
double solarTermJulianDayTT(int year, int term);
double newMoonJulianDayTT(double nearJdTT);
BeijingTime beijingTimeOf(double jdTT);

} // namespace lumora::sky
