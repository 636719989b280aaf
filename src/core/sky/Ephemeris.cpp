#include "core/sky/Ephemeris.h"

#include "core/sky/SkySeries.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <utility>

namespace lumora::sky {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kArcsecond = kPi / 648000.0;
constexpr double kDaysPerCentury = 36525.0;
// Rates serve only Newton's method, which converges as fast with a rate good to 1e-4:
// the largest terms of each series (sorted largest first) give that.
constexpr std::size_t kRateTerms = 12;

// The aberration of the Sun, 20.4898" at 1 AU, for the Earth's orbital speed including
// the light time (J. Meeus, "Astronomical Algorithms", 2nd ed., 1998, eq. 25.10).
constexpr double kSunAberration = 20.4898 * kArcsecond;
// VSOP87's dynamical frame turned to FK5, close to the ICRS the modern ephemerides use
// (Meeus, eq. 32.3; 32.2's latitude part is left out as the longitude does not need it).
constexpr double kFk5Correction = -0.09033 * kArcsecond;
// The light time from the Moon at its mean distance, 384 400 km / 299 792.458 km/s; the
// distance varies by ±6 %, which moves the Moon's place by under 0.05".
constexpr double kMoonLightTimeDays = 1.2822 / 86400.0;

double reduced(double radians, double half)
{
    return radians - kTwoPi * std::floor((radians + half) / kTwoPi);
}

// General precession in longitude p_A from J2000, IAU 2006 (N. Capitaine, P. T. Wallace,
// J. Chapront, "Expressions for IAU 2000 precession quantities", Astron. Astrophys. 412,
// 567–586, 2003, eq. 39), T in Julian centuries; radians.
double precessionInLongitude(double T)
{
    return (((-0.0000000383 * T - 0.000023857) * T + 0.00007964) * T + 1.1054348) * T * T * kArcsecond +
           5028.796195 * T * kArcsecond;
}

// Nutation in longitude Δψ, IAU 2000B, with its fixed offset for the planetary terms
// (−0.135 mas); radians. The Delaunay arguments are the linear parts of those of
// IERS Conventions 2003, table 5.2, as the abridged model prescribes.
double nutationInLongitude(double T)
{
    const double l = (485868.249036 + 1717915923.2178 * T) * kArcsecond;
    const double lp = (1287104.79305 + 129596581.0481 * T) * kArcsecond;
    const double F = (335779.526232 + 1739527262.8478 * T) * kArcsecond;
    const double D = (1072260.70369 + 1602961601.2090 * T) * kArcsecond;
    const double Om = (450160.398036 - 6962890.5431 * T) * kArcsecond;
    double sum = -0.000135;
    for (const detail::NutationTerm& term : detail::nutationSeries()) {
        const auto& k = term.multipliers;
        const double argument = k[0] * l + k[1] * lp + k[2] * F + k[3] * D + k[4] * Om;
        sum += (term.sine + term.sinePerCentury * T) * std::sin(argument) + term.cosine * std::cos(argument);
    }
    return sum * kArcsecond;
}

// A series' value and its rate per unit of its time argument.
struct SeriesSum {
    double value;
    double rate;
};

// Σ_k t^k Σ_i term_i(t) and its derivative in t, for series k = 0, 1, …; `term` gives a
// term's value and, when asked, its rate. Only the first kRateTerms of a series give rates.
template <typename Term, typename Evaluate>
SeriesSum powerSeriesSum(std::span<const std::span<const Term>> allSeries, double t, Evaluate term)
{
    double value = 0.0;
    double rate = 0.0;
    double power = 1.0;     // t^k
    double powerRate = 0.0; // k t^(k−1)
    int k = 0;
    for (const auto& series : allSeries) {
        double sum = 0.0;
        double sumRate = 0.0;
        for (std::size_t i = 0; i < series.size(); ++i) {
            const auto [termValue, termRate] = term(series[i], i < kRateTerms);
            sum += termValue;
            sumRate += termRate;
        }
        value += sum * power;
        rate += sumRate * power + sum * powerRate;
        ++k;
        powerRate = k * power;
        power *= t;
    }
    return {value, rate};
}

// The Earth's heliocentric longitude (J2000 ecliptic), radians, and its rate per millennium.
SeriesSum earthLongitude(double tau)
{
    return powerSeriesSum(detail::earthLongitudeSeries(), tau, [tau](const detail::VsopTerm& term, bool withRate) {
        const double argument = term.phase + term.frequency * tau;
        const double rate = withRate ? -term.amplitude * term.frequency * std::sin(argument) : 0.0;
        return std::pair{term.amplitude * std::cos(argument), rate};
    });
}

double earthRadius(double tau)
{
    return powerSeriesSum(detail::earthRadiusSeries(), tau,
                          [tau](const detail::VsopTerm& term, bool) {
                              return std::pair{term.amplitude * std::cos(term.phase + term.frequency * tau), 0.0};
                          })
        .value;
}

// The Moon's geometric longitude on the ecliptic of date from the departure point of
// J2000, radians, and its rate per century.
SeriesSum moonLongitude(double T)
{
    const auto polynomial = [T](const std::array<double, 5>& c) {
        return c[0] + T * (c[1] + T * (c[2] + T * (c[3] + T * c[4])));
    };
    const std::array<double, 5> mean = detail::moonMeanLongitude();
    const SeriesSum periodic =
        powerSeriesSum(detail::moonLongitudeSeries(), T, [&polynomial](const detail::LunarTerm& term, bool withRate) {
            const double argument = polynomial(term.argument);
            const double rate = withRate ? term.amplitude * std::cos(argument) * term.argument[1] : 0.0;
            return std::pair{term.amplitude * std::sin(argument), rate};
        });
    const double meanRate = mean[1] + T * (2.0 * mean[2] + T * (3.0 * mean[3] + T * 4.0 * mean[4]));
    return {polynomial(mean) + periodic.value, meanRate + periodic.rate};
}

// The Sun's geocentric longitude of date, aberration included, without nutation.
Longitude sunMeanEquinoxLongitude(double T)
{
    const double tau = T / 10.0;
    const SeriesSum earth = earthLongitude(tau);
    const double aberration = -kSunAberration / earthRadius(tau);
    return {earth.value + kPi + kFk5Correction + precessionInLongitude(T) + aberration,
            earth.rate / (10.0 * kDaysPerCentury) + 5028.796195 * kArcsecond / kDaysPerCentury};
}

} // namespace

Longitude sunApparentLongitude(double jdTT)
{
    const double T = (jdTT - kJ2000) / kDaysPerCentury;
    const Longitude sun = sunMeanEquinoxLongitude(T);
    return {reduced(sun.radians + nutationInLongitude(T), 0.0), sun.radiansPerDay};
}

Longitude moonSunElongation(double jdTT)
{
    const double T = (jdTT - kJ2000) / kDaysPerCentury;
    const SeriesSum moon = moonLongitude(T);
    const double moonRate = moon.rate / kDaysPerCentury;
    const Longitude sun = sunMeanEquinoxLongitude(T);
    // Light time: the Moon is seen where it was 1.28 s earlier.
    const double moonApparent = moon.value + precessionInLongitude(T) - moonRate * kMoonLightTimeDays;
    return {reduced(moonApparent - sun.radians, kPi),
            moonRate + 5028.796195 * kArcsecond / kDaysPerCentury - sun.radiansPerDay};
}

} // namespace lumora::sky
