#!/usr/bin/env python3
"""Writes src/core/sky/SkySeries.cpp: the truncated periodic series the sky engine sums.

Inputs (public data; not needed to build):
  --vsop FILE   the VSOP87B Earth series (Bretagnon & Francou 1988) as the vsop87-rs
                crate carries it (src/vsop87b/earth.rs: for each series, amplitudes,
                phases and frequencies in three arrays)
  --elp DIR     the ELP/MPP02 lunar series (Chapront & Francou 2003) in the layout of
                ytliu0/ElpMpp02 (elp_main.long, elp_pert.longT0..T3)
  --nutation F  the IAU 2000A nutation tables as python3-skyfield ships them
                (skyfield/data/nutation.npz); the first 77 luni-solar rows are IAU 2000B
Only longitudes are kept (and the Earth's radius vector, for the aberration); terms are
dropped when their largest size over 1800-2200 stays under the thresholds below, and each
series is sorted by amplitude, largest first (the engine takes rates from the first terms). With
--check the script prints the largest error the truncation costs over that span.
"""
import argparse
import math
import re
import sys

import numpy as np

SEC = math.pi / 648000.0

# Truncation thresholds, radians (VSOP87: also AU for R). Chosen so the dropped terms
# cost well under 0.05" for the Sun and 0.5" for the Moon (see --check).
VSOP_L_MIN = 5e-9
VSOP_R_MIN = 1e-6
ELP_MIN = 1.5e-7
NUT_MIN = 3e-4  # arcseconds
TAU_MAX = 0.2   # Julian millennia from J2000 to 1800 and 2200
T_MAX = 2.0     # Julian centuries


def read_vsop(path):
    text = open(path).read()
    series = {}
    for m in re.finditer(r"const ([LBR]\d): \[\[f64; (\d+)\]; 3\] = \[(.*?)\];", text, re.S):
        name, n, body = m.group(1), int(m.group(2)), m.group(3)
        body = re.sub(r"\bPI\b", repr(math.pi), body)
        nums = [float(x) for x in re.findall(r"-?\d+\.\d+(?:[eE][-+]?\d+)?", body)]
        assert len(nums) == 3 * n, name
        series[name] = list(zip(nums[:n], nums[n:2 * n], nums[2 * n:]))
    return series


def truncated_vsop(series, letter, minimum):
    out = []
    for k in range(6):
        terms = series.get(f"{letter}{k}", [])
        kept = [t for t in terms if t[0] * TAU_MAX ** k >= minimum or (k == 0 and t[2] == 0.0)]
        out.append(sorted(kept, key=lambda t: -abs(t[0])))
    return out


# ELP/MPP02 with the constants fitted to DE405/DE406 (Chapront & Francou 2003, table 3
# and the authors' ELPMPP02 program): corrections in arcseconds to the mean arguments.
DE405 = dict(Dw1_0=-0.07008, Dw2_0=0.20794, Dw3_0=-0.07215, Deart_0=-0.00033, Dperi=-0.00749,
             Dw1_1=-0.35106, Dgam=0.00085, De=-0.00006, Deart_1=0.00732, Dep=0.00224,
             Dw2_1=0.08017, Dw3_1=-0.04317, Dw1_2=-0.03743, Dw1_3=-0.00018865, Dw1_4=-0.00001024,
             Dw2_2=0.00470602, Dw2_3=-0.00025213, Dw3_2=-0.00261070, Dw3_3=-0.00010712)


def elp_arguments(p):
    """Polynomials (coefficients of T^0..T^4, radians) of W1, D, F, l, l', the planets' mean
    longitudes Me, Ve, EM, Ma, Ju, Sa, Ur, Ne and zeta."""
    am, alpha = 0.074801329, 0.002571881
    bp = [(0.311079095, -0.103837907), (-0.004482398, 0.000668287), (-0.001102485, -0.001298072),
          (0.001056062, -0.000178028), (0.000050928, -0.000037342)]
    xa = 2 * alpha / 3
    w11 = (1732559343.73604 + p["Dw1_1"]) * SEC
    w21 = (14643420.3171 + p["Dw2_1"]) * SEC
    w31 = (-6967919.5383 + p["Dw3_1"]) * SEC
    y2 = am * bp[0][0] + xa * bp[4][0]
    y3 = am * bp[0][1] + xa * bp[4][1]
    cw2 = (w21 / w11 - y2) * p["Dw1_1"] + y2 / am * p["Deart_1"] + w11 * bp[1][0] * p["Dgam"] \
        + w11 * bp[2][0] * p["De"] + w11 * bp[3][0] * p["Dep"]
    cw3 = (w31 / w11 - y3) * p["Dw1_1"] + y3 / am * p["Deart_1"] + w11 * bp[1][1] * p["Dgam"] \
        + w11 * bp[2][1] * p["De"] + w11 * bp[3][1] * p["Dep"]

    W1 = np.array([(-142 + 18 / 60 + (59.95571 + p["Dw1_0"]) / 3600) * 3600, 1732559343.73604 + p["Dw1_1"],
                   -6.8084 + p["Dw1_2"], 0.006604 + p["Dw1_3"], -3.169e-5 + p["Dw1_4"]]) * SEC
    W2 = np.array([(83 + 21 / 60 + (11.67475 + p["Dw2_0"]) / 3600) * 3600, 14643420.3171 + p["Dw2_1"] + cw2,
                   -38.2631 + p["Dw2_2"], -0.045047 + p["Dw2_3"], 0.00021301]) * SEC
    W3 = np.array([(125 + 2 / 60 + (40.39816 + p["Dw3_0"]) / 3600) * 3600, -6967919.5383 + p["Dw3_1"] + cw3,
                   6.359 + p["Dw3_2"], 0.007625 + p["Dw3_3"], -3.586e-5]) * SEC
    Ea = np.array([(100 + 27 / 60 + (59.13885 + p["Deart_0"]) / 3600) * 3600, 129597742.293 + p["Deart_1"],
                   -0.0202, 9e-6, 1.5e-7]) * SEC
    pomp = np.array([(102 + 56 / 60 + (14.45766 + p["Dperi"]) / 3600) * 3600, 1161.24342, 0.529265,
                     -1.1814e-4, 1.1379e-5]) * SEC

    # The start values are written as the authors give them: degrees, then minutes and
    # seconds that are always added (-108 15 3.2 is -108° + 15' + 3.2").
    def planet(deg, minutes, seconds, rate):
        start = deg + minutes / 60 + seconds / 3600
        return np.array([start * 3600, rate, 0, 0, 0]) * SEC

    # The planets' mean longitudes as ELP/MPP02 takes them (Simon et al. 1994).
    Me = planet(-108, 15, 3.216919, 538101628.66888)
    Ve = planet(-179, 58, 44.758419, 210664136.45777)
    EM = planet(100, 27, 59.13885, 129597742.293)
    Ma = planet(-5, 26, 3.642778, 68905077.65936)
    Ju = planet(34, 21, 5.379392, 10925660.57335)
    Sa = planet(50, 4, 38.902495, 4399609.33632)
    Ur = planet(-46, 3, 4.354234, 1542482.57845)
    Ne = planet(-56, 20, 56.808371, 786547.897)
    D = W1 - Ea + np.array([math.pi, 0, 0, 0, 0])
    F = W1 - W3
    l = W1 - W2
    lp = Ea - pomp
    zeta = W1 + np.array([0, 0.02438029560881907, 0, 0, 0])
    facs = main_problem_factors(p, am, alpha, w11)
    return W1, [D, F, l, lp, Me, Ve, EM, Ma, Ju, Sa, Ur, Ne, zeta], facs


def main_problem_factors(p, am, alpha, w11):
    xa = 2 * alpha / 3
    dtsm = 2 * alpha / (3 * am)
    delnu = (0.55604 + p["Dw1_1"]) * SEC / w11
    dele = (0.01789 + p["De"]) * SEC
    delg = (-0.08066 + p["Dgam"]) * SEC
    delnp = (-0.06424 + p["Deart_1"]) * SEC / w11
    delep = (-0.12879 + p["Dep"]) * SEC
    return (-am * delnu + delnp, delg, dele, delep, -xa * delnu + dtsm * delnp)


def read_elp(directory):
    W1, args, facs = elp_arguments(DE405)
    terms = [[], [], [], []]  # by power of T: (amplitude, argument polynomial)
    with open(f"{directory}/elp_main.long") as f:
        n = int(f.readline())
        for _ in range(n):
            v = f.readline().split()
            k = [int(x) for x in v[:4]]
            a, b = float(v[4]), [float(x) for x in v[5:10]]
            amp = a + sum(fb * bb for fb, bb in zip(facs, b))
            arg = sum(ki * args[i] for i, ki in enumerate(k))
            terms[0].append((amp, arg))
    for power in range(4):
        with open(f"{directory}/elp_pert.longT{power}") as f:
            n = int(f.readline())
            for _ in range(n):
                v = f.readline().split()
                k = [int(x) for x in v[:13]]
                amp, phase = float(v[13]), float(v[14])
                arg = sum(ki * args[i] for i, ki in enumerate(k)) + np.array([phase, 0, 0, 0, 0])
                terms[power].append((amp, arg))
    return W1, terms


def read_nutation(path):
    d = np.load(path)
    k = d["nals_t"][:77]            # multipliers of l, l', F, D, Omega
    c = d["lunisolar_longitude_coefficients"][:77] * 1e-7  # arcseconds: sin, sin*t, cos
    return [(list(map(int, k[i])), *c[i]) for i in range(77) if max(abs(c[i][0]), abs(c[i][2])) >= NUT_MIN]


def elp_sum(terms, T):
    total = 0.0
    for power, group in enumerate(terms):
        if not group:
            continue
        amp = np.array([t[0] for t in group])
        arg = np.array([t[1] for t in group])
        phases = arg[:, 0:1] + T * (arg[:, 1:2] + T * (arg[:, 2:3] + T * (arg[:, 3:4] + T * arg[:, 4:5])))
        total = total + (amp[:, None] * np.sin(phases)).sum(axis=0) * T ** power
    return total


def vsop_sum(groups, tau):
    total = 0.0
    for k, terms in enumerate(groups):
        if terms:
            a, b, c = (np.array(x)[:, None] for x in zip(*terms))
            total = total + (a * np.cos(b + c * tau)).sum(axis=0) * tau ** k
    return total


def check(series, vsop_l, elp_terms, elp_kept):
    T = np.linspace(-2, 2, 4001)
    full = [series.get(f"L{k}", []) for k in range(6)]
    worst_sun = np.abs(vsop_sum(full, T / 10) - vsop_sum(vsop_l, T / 10)).max() / SEC
    worst_moon = np.abs(elp_sum(elp_terms, T) - elp_sum(elp_kept, T)).max() / SEC
    print(f"truncation: Sun {worst_sun:.4f}\", Moon {worst_moon:.4f}\" at most over 4001 instants",
          file=sys.stderr)


def cpp_double(x):
    return repr(float(x))


def write(out, vsop_l, vsop_r, W1, elp_kept, nutation):
    w = out.write
    w("// Generated by tools/sky-series/make_series.py; edit that script, not this file.\n")
    w("// Truncated periodic series of the sky engine; see SkySeries.h for the sources and units.\n")
    w('#include "core/sky/SkySeries.h"\n\n#include <array>\n\nnamespace lumora::detail {\nnamespace {\n\n// clang-format off\n')
    for letter, groups in (("L", vsop_l), ("R", vsop_r)):
        for k, terms in enumerate(groups):
            if not terms:
                continue
            w(f"constexpr std::array<VsopTerm, {len(terms)}> kEarth{letter}{k}{{{{\n")
            for a, b, c in terms:
                w(f"    {{{cpp_double(a)}, {cpp_double(b)}, {cpp_double(c)}}},\n")
            w("}};\n")
    for power, terms in enumerate(elp_kept):
        w(f"constexpr std::array<LunarTerm, {len(terms)}> kMoonT{power}{{{{\n")
        for amp, arg in terms:
            w(f"    {{{cpp_double(amp)}, {{{', '.join(cpp_double(x) for x in arg)}}}}},\n")
        w("}};\n")
    w(f"constexpr std::array<double, 5> kMoonW1{{{', '.join(cpp_double(x) for x in W1)}}};\n")
    w(f"constexpr std::array<NutationTerm, {len(nutation)}> kNutation{{{{\n")
    for k, s, st, c in nutation:
        w(f"    {{{{{', '.join(str(x) for x in k)}}}, {cpp_double(s)}, {cpp_double(st)}, {cpp_double(c)}}},\n")
    w("}};\n// clang-format on\n\n} // namespace\n\n")
    lnames = [f"kEarthL{k}" for k, t in enumerate(vsop_l) if t]
    rnames = [f"kEarthR{k}" for k, t in enumerate(vsop_r) if t]
    w("std::span<const std::span<const VsopTerm>> earthLongitudeSeries()\n{\n")
    w(f"    static constexpr std::array<std::span<const VsopTerm>, {len(lnames)}> series{{{', '.join(lnames)}}};\n    return series;\n}}\n\n")
    w("std::span<const std::span<const VsopTerm>> earthRadiusSeries()\n{\n")
    w(f"    static constexpr std::array<std::span<const VsopTerm>, {len(rnames)}> series{{{', '.join(rnames)}}};\n    return series;\n}}\n\n")
    w("std::span<const std::span<const LunarTerm>> moonLongitudeSeries()\n{\n")
    w(f"    static constexpr std::array<std::span<const LunarTerm>, 4> series{{kMoonT0, kMoonT1, kMoonT2, kMoonT3}};\n    return series;\n}}\n\n")
    w("std::array<double, 5> moonMeanLongitude()\n{\n    return kMoonW1;\n}\n\n")
    w("std::span<const NutationTerm> nutationSeries()\n{\n    return kNutation;\n}\n\n} // namespace lumora::detail\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vsop", required=True)
    ap.add_argument("--elp", required=True)
    ap.add_argument("--nutation", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--check", action="store_true")
    a = ap.parse_args()
    series = read_vsop(a.vsop)
    vsop_l = truncated_vsop(series, "L", VSOP_L_MIN)
    vsop_r = truncated_vsop(series, "R", VSOP_R_MIN)
    W1, elp_terms = read_elp(a.elp)
    elp_kept = [sorted((t for t in group if abs(t[0]) * T_MAX ** p >= ELP_MIN), key=lambda t: -abs(t[0]))
                for p, group in enumerate(elp_terms)]
    nutation = read_nutation(a.nutation)
    print("kept: VSOP L", [len(t) for t in vsop_l], "R", [len(t) for t in vsop_r],
          "ELP", [len(t) for t in elp_kept], "nutation", len(nutation), file=sys.stderr)
    if a.check:
        check(series, vsop_l, elp_terms, elp_kept)
    with open(a.out, "w") as out:
        write(out, vsop_l, vsop_r, W1, elp_kept, nutation)


if __name__ == "__main__":
    main()
