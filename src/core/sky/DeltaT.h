#pragma once
// ΔT = TT − UT1, the lag of the Earth's rotation behind uniform time, in seconds.

namespace lumora::sky {

// `year` is a decimal Gregorian year (2024.5 is about 1 July 2024). Tabulated from 1790
// to 2025, extrapolated beyond (DeltaT.cpp says how).
double deltaTSeconds(double year);

} // namespace lumora::sky
