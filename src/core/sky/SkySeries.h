#pragma once
// The periodic series behind the sky engine, truncated for 1800–2200 by
// tools/sky-series/make_series.py (its --check prints what the truncation costs: at most
// 0.03" for the Sun, 0.95" for the Moon).
//
// - The Earth: VSOP87B, heliocentric ecliptic coordinates referred to the dynamical ecliptic
//   and equinox of J2000 (P. Bretagnon, G. Francou, "Planetary theories in rectangular and
//   spherical variables: VSOP87 solutions", Astron. Astrophys. 202, 309–315, 1988).
//   A term is A cos(B + C τ), τ in Julian millennia of TDB from J2000; series k is
//   multiplied by τ^k. Longitude in radians, radius vector in AU.
// - The Moon: ELP/MPP02 with the constants fitted to DE405 (J. Chapront, G. Francou, "The
//   lunar theory ELP revisited. Introduction of new planetary perturbations", Astron.
//   Astrophys. 404, 735–742, 2003). Its longitude is the mean longitude W1 plus the sum of
//   A T^k sin(a0 + a1 T + a2 T² + a3 T³ + a4 T⁴), T in Julian centuries of TDB from J2000,
//   each argument already expanded from the Delaunay and planetary arguments; radians,
//   referred to the mean ecliptic of date and the departure point of J2000.
// - Nutation in longitude: IAU 2000B (D. McCarthy, B. Luzum, "An abridged model of the
//   precession-nutation of the celestial pole", Celest. Mech. Dyn. Astron. 85, 37–49, 2003),
//   its 77 luni-solar terms: (S + S' T) sin(arg) + C cos(arg) arcseconds, arg from the
//   multipliers of l, l', F, D, Ω.

#include <array>
#include <span>

namespace lumora::detail {

struct VsopTerm {
    double amplitude;
    double phase;
    double frequency;
};

struct LunarTerm {
    double amplitude;
    std::array<double, 5> argument; // coefficients of T^0 … T^4
};

struct NutationTerm {
    std::array<int, 5> multipliers; // of l, l', F, D, Ω
    double sine;                    // arcseconds
    double sinePerCentury;          // arcseconds per Julian century
    double cosine;                  // arcseconds
};

// Series k (k = 0, 1, …) of the Earth's heliocentric longitude and radius vector.
std::span<const std::span<const VsopTerm>> earthLongitudeSeries();
std::span<const std::span<const VsopTerm>> earthRadiusSeries();
// Series k (k = 0..3) of the Moon's longitude, and W1's coefficients of T^0 … T^4.
std::span<const std::span<const LunarTerm>> moonLongitudeSeries();
std::array<double, 5> moonMeanLongitude();
std::span<const NutationTerm> nutationSeries();

} // namespace lumora::detail
