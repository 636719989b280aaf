#include "core/sky/DeltaT.h"

#include <array>
#include <cmath>

namespace lumora::sky {
namespace {

constexpr int kFirstTableYear = 1790;

// clang-format off
// ΔT in seconds on 1 January of each year from 1790. Through 1972 from the spline of
// L. V. Morrison, F. R. Stephenson, C. Y. Hohenkerk, M. Zawilski, "Addendum 2020 to
// 'Measurement of the Earth's rotation: 720 BC to AD 2015'", Proc. R. Soc. A 477, 2021
// (as python3-skyfield 1.45 carries it); from 1973 the IERS Earth orientation series
// (TT − UT1 = 32.184 s + TAI − UTC − (UT1 − UTC)), Bulletin A for 2023–2025.
constexpr std::array<double, 236> kDeltaTOnNewYear{
    20.79, 20.64, 20.47, 20.28, 20.06, 19.83, 19.58, 19.31, 19.02, 18.70, // 1790
    18.37, 18.01, 17.64, 17.27, 16.92, 16.58, 16.29, 16.04, 15.84, 15.72, // 1800
    15.68, 15.72, 15.84, 16.00, 16.18, 16.37, 16.53, 16.65, 16.71, 16.67, // 1810
    16.52, 16.23, 15.84, 15.34, 14.77, 14.14, 13.47, 12.78, 12.10, 11.43, // 1820
    10.80, 10.23, 9.72, 9.26, 8.86, 8.52, 8.23, 8.00, 7.82, 7.70, // 1830
    7.63, 7.62, 7.65, 7.73, 7.86, 8.02, 8.23, 8.46, 8.73, 9.02, // 1840
    9.34, 9.67, 9.98, 10.23, 10.37, 10.36, 10.18, 9.88, 9.54, 9.24, // 1850
    9.04, 8.99, 9.01, 8.97, 8.76, 8.25, 7.38, 6.22, 4.91, 3.58, // 1860
    2.37, 1.36, 0.56, -0.10, -0.65, -1.13, -1.58, -2.01, -2.43, -2.83, // 1870
    -3.21, -3.58, -3.91, -4.17, -4.34, -4.39, -4.31, -4.14, -3.97, -3.86, // 1880
    -3.88, -4.07, -4.37, -4.69, -4.93, -5.02, -4.87, -4.47, -3.86, -3.02, // 1890
    -1.98, -0.75, 0.62, 2.06, 3.51, 4.92, 6.24, 7.49, 8.70, 9.90, // 1900
    11.14, 12.43, 13.75, 15.06, 16.32, 17.48, 18.52, 19.44, 20.25, 20.98, // 1910
    21.62, 22.19, 22.69, 23.12, 23.49, 23.79, 24.02, 24.20, 24.32, 24.39, // 1920
    24.42, 24.41, 24.38, 24.32, 24.24, 24.16, 24.09, 24.04, 24.06, 24.17, // 1930
    24.42, 24.83, 25.35, 25.92, 26.51, 27.05, 27.51, 27.89, 28.24, 28.58, // 1940
    28.93, 29.32, 29.70, 30.00, 30.20, 30.41, 30.76, 31.34, 32.03, 32.65, // 1950
    33.07, 33.36, 33.62, 33.96, 34.44, 35.09, 35.95, 36.93, 37.95, 38.95, // 1960
    39.93, 40.95, 42.14, 43.37, 44.48, 45.48, 46.46, 47.52, 48.53, 49.59, // 1970
    50.54, 51.38, 52.17, 52.96, 53.79, 54.34, 54.87, 55.32, 55.82, 56.30, // 1980
    56.86, 57.57, 58.31, 59.12, 59.98, 60.79, 61.63, 62.30, 62.97, 63.47, // 1990
    63.83, 64.09, 64.30, 64.47, 64.57, 64.69, 64.85, 65.15, 65.46, 65.78, // 2000
    66.07, 66.32, 66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97, 69.22, // 2010
    69.36, 69.36, 69.29, 69.20, 69.19, 69.14, // 2020
};
// clang-format on

constexpr double kLastTableYear = kFirstTableYear + static_cast<double>(kDeltaTOnNewYear.size()) - 1;

// F. Espenak, J. Meeus, "Five Millennium Canon of Solar Eclipses: −1999 to +3000", NASA
// TP-2006-214141, section "Polynomial expressions for ΔT": its pieces from 2005 on, which
// join without a step at 2050 and 2150.
double espenakMeeus(double year)
{
    if (year < 2050.0) {
        const double t = year - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (year - 1820.0) / 100.0;
    const double longTerm = -20.0 + 32.0 * u * u;
    if (year < 2150.0)
        return longTerm - 0.5628 * (2150.0 - year);
    return longTerm;
}

} // namespace

double deltaTSeconds(double year)
{
    if (year <= kFirstTableYear)
        return kDeltaTOnNewYear.front();
    if (year < kLastTableYear) {
        const double offset = year - kFirstTableYear;
        const auto index = static_cast<std::size_t>(offset);
        const double fraction = offset - static_cast<double>(index);
        return kDeltaTOnNewYear[index] + fraction * (kDeltaTOnNewYear[index + 1] - kDeltaTOnNewYear[index]);
    }
    // Beyond the table: the polynomials, shifted to meet the last observed value, the shift
    // fading out linearly by 2050. The polynomials foresee a faster lag than the Earth has
    // shown since 2000 (about 5 s more in 2025); the fade keeps the forecast continuous.
    constexpr double kFadeEnd = 2050.0;
    const double shift = kDeltaTOnNewYear.back() - espenakMeeus(kLastTableYear);
    const double weight = year >= kFadeEnd ? 0.0 : (kFadeEnd - year) / (kFadeEnd - kLastTableYear);
    return espenakMeeus(year) + shift * weight;
}

} // namespace lumora::sky
