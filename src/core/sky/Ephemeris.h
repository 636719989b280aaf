#pragma once
// Apparent geocentric ecliptic longitudes of the Sun and the Moon, referred to the true
// equinox of date, from the series in SkySeries.h. Time is a Julian day in Terrestrial
// Time (TT; TDB differs by less than 2 ms, which the engine ignores).
//
//   jdTT ──sunApparentLongitude──> the Sun's longitude and its rate (solar terms)
//   jdTT ──moonSunElongation──> the Moon's longitude less the Sun's, and its rate (new moons)

namespace lumora::sky {

inline constexpr double kJ2000 = 2451545.0; // 2000-01-01 12:00 TT

struct Longitude {
    double radians;       // -π..π for an elongation, 0..2π for a longitude
    double radiansPerDay; // its rate, for Newton's method
};

Longitude sunApparentLongitude(double jdTT);
// The nutation drops out of the difference, so it is not computed.
Longitude moonSunElongation(double jdTT);

} // namespace lumora::sky
