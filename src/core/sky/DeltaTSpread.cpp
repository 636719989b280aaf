#include "core/sky/DeltaT.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace lumora::sky {
namespace {

constexpr int kFirstForecastYear = 2025;

// clang-format off
// A second published forecast of ΔT, in seconds on 1 January of each year 2025–2201: the
// Swiss Ephemeris 2.10.03 (Astrodienst, Zurich), as Debian's libswe-dev 2.10.03-3 gives
// it through swe_deltat(), its default model. Only the figures are kept, to measure how
// far two forecasts part.
constexpr std::array<double, 177> kSecondForecast{
    69.00, 68.90, 68.80, 68.80, 69.04, 69.28, 69.52, 69.76, 70.01, 70.26,
    70.51, 70.76, 71.02, 71.28, 71.54, 71.80, 72.07, 72.33, 72.61, 72.88,
    73.16, 73.44, 73.72, 74.00, 74.29, 74.58, 74.87, 75.17, 75.47, 75.77,
    76.07, 76.38, 76.69, 77.01, 77.32, 77.64, 77.97, 78.29, 78.62, 78.95,
    79.29, 79.62, 79.97, 80.31, 80.66, 81.01, 81.36, 81.72, 82.08, 82.45,
    82.81, 83.19, 83.56, 83.94, 84.32, 84.70, 85.09, 85.49, 85.88, 86.28,
    86.68, 87.09, 87.50, 87.92, 88.33, 88.76, 89.18, 89.61, 90.04, 90.48,
    90.92, 91.36, 91.81, 92.27, 92.72, 93.18, 93.65, 94.11, 94.59, 95.06,
    95.54, 96.03, 96.52, 97.01, 97.51, 98.01, 98.52, 99.03, 99.54, 100.06,
    100.58, 101.11, 101.64, 102.18, 102.72, 103.27, 103.82, 104.37, 104.93, 105.49,
    106.06, 106.63, 107.21, 107.79, 108.37, 108.96, 109.55, 110.14, 110.74, 111.34,
    111.95, 112.56, 113.18, 113.80, 114.43, 115.06, 115.70, 116.34, 116.99, 117.64,
    118.30, 118.96, 119.63, 120.30, 120.98, 121.66, 122.35, 123.04, 123.74, 124.45,
    125.16, 125.87, 126.59, 127.32, 128.05, 128.79, 129.53, 130.28, 131.03, 131.79,
    132.55, 133.32, 134.10, 134.88, 135.67, 136.46, 137.26, 138.06, 138.87, 139.69,
    140.51, 141.33, 142.17, 143.01, 143.85, 144.70, 145.56, 146.42, 147.29, 148.16,
    149.05, 149.93, 150.82, 151.72, 152.63, 153.54, 154.46, 155.38, 156.31, 157.25,
    158.19, 159.14, 160.10, 161.06, 162.02, 163.00, 163.98,
};
// clang-format on

} // namespace

double deltaTSpreadSeconds(double year)
{
    if (year < kFirstForecastYear)
        return 0.0;
    const double offset = std::min(year - kFirstForecastYear, static_cast<double>(kSecondForecast.size() - 1));
    const auto index = std::min(static_cast<std::size_t>(offset), kSecondForecast.size() - 2);
    const double fraction = offset - static_cast<double>(index);
    const double second = kSecondForecast[index] + fraction * (kSecondForecast[index + 1] - kSecondForecast[index]);
    return std::abs(deltaTSeconds(year) - second);
}

} // namespace lumora::sky
