#include "core/sky/SkyEvents.h"

#include "core/sky/DeltaT.h"
#include "core/sky/Ephemeris.h"

#include <cmath>
#include <numbers>

namespace lumora::sky {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMeanTropicalYear = 365.242190; // days
// 2000-01-06 18:14 TT, the mean new moon Meeus's lunation count starts from (eq. 49.1).
constexpr double kMeanNewMoon2000 = 2451550.09766;
// Julian day of 1970-01-01 00:00 and its day number for QDate.
constexpr double kJulianDay1970 = 2440587.5;
constexpr qint64 kDayNumber1970 = 2440588;
constexpr double kBeijingOffsetDays = 8.0 / 24.0;
// Newton's method converges quadratically: what remains after a step of s days is about
// c s², c = (d²f/dt²) / (2 df/dt), 0.045 per day for the elongation, 0.0005 for the Sun.
// After a step under these limits that is under 0.1 s, and the method stops; the rough
// first guesses below are that close, so one step on the full series usually does.
constexpr double kMoonStepLimitDays = 0.005; // 7 minutes
constexpr double kSunStepLimitDays = 0.05;   // 72 minutes
constexpr int kMaxSteps = 8;

bool inSkySpan(int year)
{
    return year >= kFirstSkyYear && year <= kLastSkyYear;
}

// Julian day (TT) of 0h on 1 January of `year`, by QDate's day number.
double newYearJulianDay(int year)
{
    return static_cast<double>(QDate(year, 1, 1).toJulianDay()) - 0.5;
}

// Newton's method on a function that is zero at the moment sought.
template <typename Offset> double solved(double jd, double stepLimitDays, Offset offset)
{
    for (int step = 0; step < kMaxSteps; ++step) {
        const Longitude value = offset(jd);
        const double change = value.radians / value.radiansPerDay;
        jd -= change;
        if (std::abs(change) < stepLimitDays)
            break;
    }
    return jd;
}

// A first guess within about a quarter of an hour, so that Newton's method on the full
// series stops after one step: the Sun's mean longitude and its equation of the centre
// (Meeus, "Astronomical Algorithms", eq. 25.2–25.4), solved by two fixed-point steps.
double roughSolarLongitudeMoment(double jd, double targetDegrees)
{
    for (int step = 0; step < 2; ++step) {
        const double T = (jd - kJ2000) / 36525.0;
        const double meanLongitude = 280.46646 + 36000.76983 * T;
        const double meanAnomaly = (357.52911 + 35999.05029 * T) * kDegree;
        const double centre = 1.914602 * std::sin(meanAnomaly) + 0.019993 * std::sin(2.0 * meanAnomaly);
        jd -= std::remainder(meanLongitude + centre - targetDegrees, 360.0) / (360.0 / kMeanTropicalYear);
    }
    return jd;
}

// The new moon of lunation `k` (0 for January 2000) with the six largest periodic
// corrections of Meeus, "Astronomical Algorithms", ch. 49 (eq. 49.1, 49.4–49.6): within
// a few minutes.
double roughNewMoon(double k)
{
    const double M = (2.5534 + 29.10535670 * k) * kDegree;     // the Sun's mean anomaly
    const double Mp = (201.5643 + 385.81693528 * k) * kDegree; // the Moon's mean anomaly
    const double F = (160.7108 + 390.67050284 * k) * kDegree;  // the Moon's argument of latitude
    return kMeanNewMoon2000 + kMeanSynodicMonth * k - 0.40720 * std::sin(Mp) + 0.17241 * std::sin(M) +
           0.01608 * std::sin(2.0 * Mp) + 0.01039 * std::sin(2.0 * F) + 0.00739 * std::sin(Mp - M) -
           0.00514 * std::sin(Mp + M);
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

QString BeijingTime::clockText() const
{
    return twoDigits(second / 3600) + u':' + twoDigits(second / 60 % 60) + u':' + twoDigits(second % 60);
}

QString BeijingTime::dateTimeText() const
{
    return date.toString(Qt::ISODate) + u' ' + clockText();
}

double solarTermJulianDayTT(int year, int term)
{
    // Term 1 (小寒) is at 285°, each next one 15° on; 小寒 falls near 5 January.
    const double target = std::fmod(285.0 + 15.0 * (term - 1), 360.0) * kDegree;
    const double mean = newYearJulianDay(year) + 4.8 + (term - 1) * kMeanTropicalYear / 24.0;
    return solved(roughSolarLongitudeMoment(mean, target / kDegree), kSunStepLimitDays, [target](double jd) {
        Longitude sun = sunApparentLongitude(jd);
        sun.radians = std::remainder(sun.radians - target, 2.0 * kPi);
        return sun;
    });
}

double newMoonJulianDayTT(double nearJdTT)
{
    const double lunation = std::round((nearJdTT - kMeanNewMoon2000) / kMeanSynodicMonth);
    return solved(roughNewMoon(lunation), kMoonStepLimitDays, &moonSunElongation);
}

BeijingTime beijingTimeOf(double jdTT)
{
    const double year = 2000.0 + (jdTT - kJ2000) / kMeanTropicalYear;
    const double jdBeijing = jdTT - deltaTSeconds(year) / kSecondsPerDay + kBeijingOffsetDays;
    const auto seconds = static_cast<qint64>(std::llround((jdBeijing - kJulianDay1970) * kSecondsPerDay));
    const qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    return {QDate::fromJulianDay(kDayNumber1970 + days), static_cast<int>(seconds - days * 86400)};
}

QList<SolarTermMoment> solarTermsOfYear(int year)
{
    QList<SolarTermMoment> terms;
    if (!inSkySpan(year))
        return terms;
    terms.reserve(24);
    for (int term = 1; term <= 24; ++term)
        terms.append({term, beijingTimeOf(solarTermJulianDayTT(year, term))});
    return terms;
}

QList<BeijingTime> newMoonsOfYear(int year)
{
    QList<BeijingTime> moons;
    if (!inSkySpan(year))
        return moons;
    const double yearStart = newYearJulianDay(year);
    const double yearEnd = newYearJulianDay(year + 1);
    // The lunations whose mean new moon lies within a day of the year: a true new moon is
    // within 15 hours of the mean one, and Beijing is 8 hours ahead of UT.
    const double first = std::ceil((yearStart - 1.0 - kMeanNewMoon2000) / kMeanSynodicMonth);
    const double last = std::floor((yearEnd + 1.0 - kMeanNewMoon2000) / kMeanSynodicMonth);
    moons.reserve(13);
    for (double lunation = first; lunation <= last; ++lunation) {
        const BeijingTime moon = beijingTimeOf(newMoonJulianDayTT(kMeanNewMoon2000 + lunation * kMeanSynodicMonth));
        if (moon.date.year() == year)
            moons.append(moon);
    }
    return moons;
}

} // namespace lumora::sky
