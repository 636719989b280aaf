#pragma once
// ΔT = TT − UT1, the lag of the Earth's rotation behind uniform time, in seconds.

namespace lumora::sky {

// `year` is a decimal Gregorian year (2024.5 is about 1 July 2024). Tabulated from 1790
// to 2025, beyond that the forecast of Espenak and Meeus (DeltaT.cpp says how).
double deltaTSeconds(double year);

// How far deltaTSeconds() lies from a second published forecast (the Swiss Ephemeris'),
// in seconds: how uncertain a future moment is. 0 through 2025, where both rest on
// observation.
double deltaTSpreadSeconds(double year);

} // namespace lumora::sky
