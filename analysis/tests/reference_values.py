#!/usr/bin/env python3
"""Independent high-precision values for accurate_test.cpp.

Evaluates the reflector's and the rectangular aperture's figures with mpmath
(30 digits, quad on subdivided intervals, besselj) and prints the C++ tables
that accurate_test.cpp keeps. Run it again after changing a case:

    python3 analysis/tests/reference_values.py > /tmp/tables.inc

and paste the two tables into accurate_test.cpp.
"""
import struct

from mpmath import mp, mpf, quad, besselj, cos, sin, tan, atan, pi, sqrt, log10, exp, fabs, linspace

mp.dps = 30


def f32(x):
    """The single-precision value nearest to x, as the program stores it."""
    return struct.unpack("f", struct.pack("f", float(x)))[0]


def pieces(a, b, breaks, length):
    """[a, b] cut at the breaks and into parts no longer than length."""
    pts = sorted(set([a, b] + [x for x in breaks if a < x < b]))
    out = [pts[0]]
    for lo, hi in zip(pts, pts[1:]):
        n = max(1, int(mp.ceil((hi - lo) / length))) if length else 1
        out += [lo + (hi - lo) * k / n for k in range(1, n + 1)]
    return out


def integral(f, pts):
    return sum(quad(f, [lo, hi]) for lo, hi in zip(pts, pts[1:]))


# REFL cases: r0_lambda, r0_f, blockage, kind, m, table step (deg), table, angles (deg)
TABLE_A = [f32(v) for v in (1, 0.97, 0.9, 0.78, 0.62, 0.45, 0.3, 0.18, 0.1, 0.05, 0.02, 0.01, 0.005)]
TABLE_B = [f32(cos(i * 7 * pi / 180) ** 2) for i in range(13)]  # 0 .. 84 deg
REFL = [
    ("start-up", 10, 1.3, 0, 1, 6, 0, [], [0, 0.5, 1.7, 3, 4.5, 5.5, 8, 10]),
    ("r0_f 1.07", 10, 1.07, 0, 1, 6, 0, [], [1, 6]),
    ("r0_f 1.08", 10, 1.08, 0, 1, 6, 0, [], [1, 6]),
    ("small, kind 2 past 90 deg, blocked", 0.5, 4, 0.25, 2, 1, 0, [], [0, 30, 60, 90]),
    ("smallest", 0.1, 1.3, 0, 1, 6, 0, [], [45, 90]),
    ("deep feed", 200, 0.1, 0, 1, 1000, 0, [], [0.1, 0.25, 0.5]),
    ("large, kind 2, blocked", 500, 1.3, 0.5, 2, 3, 0, [], [0.01, 0.05, 0.12, 0.2]),
    ("table", 10, 1.3, 0.2, 3, 0, 10, TABLE_A, [1, 3, 6, 10]),
    ("table ends before the edge", 10, 4, 0, 3, 0, 7, TABLE_B, [1, 4, 9]),
    ("kind 2, blockage 0.5", 10, 1.3, 0.5, 2, 2.5, 0, [], [2, 5]),
]


def refl_case(r0l, r0f, b, kind, m, step, table, angles):
    r0l, r0f, b, m = (mpf(f32(x)) for x in (r0l, r0f, b, m))
    psi0 = 2 * atan(r0f / 2)
    last = pi if kind == 1 else (pi / 2 if kind == 2 else (len(table) - 1) * mpf(step) * pi / 180)

    def feed(th):
        if kind == 1:
            return cos(th / 2) ** m
        if kind == 2:
            return cos(th) ** m if th < pi / 2 else mpf(0)
        x = th * 180 / pi / step
        n = len(table) - 1
        if x > n:
            return mpf(0)
        j = min(int(mp.floor(x)), n - 1)
        return table[j] + (x - j) * (mpf(table[j + 1]) - table[j])

    def aperture(r):
        th = 2 * atan(r * r0f / 2)
        return feed(th) * (1 + cos(th)) / 2

    # Breaks: the table's nodes, 90 deg, the feed's own width, the edge.
    tbreaks = [psi0, pi / 2] + ([i * mpf(step) * pi / 180 for i in range(len(table))] if kind == 3 else [])
    if kind != 3:
        w = (2 if kind == 1 else 1) / sqrt(m)
        tbreaks += [w * 2 ** k / 8 for k in range(12)]
    rbreaks = [b] + [2 * tan(t / 2) / r0f for t in tbreaks if t < pi]
    power = lambda th: feed(th) ** 2 * sin(th)
    edge = min(psi0, last)
    on = integral(power, pieces(mpf(0), edge, tbreaks, 0))
    off = integral(power, pieces(edge, last, tbreaks, 0)) if edge < last else 0
    spill = on / (on + off)
    p = integral(lambda r: aperture(r) ** 2 * r, pieces(mpf(0), mpf(1), rbreaks, 0))
    nb = integral(lambda r: aperture(r) * r, pieces(b, mpf(1), rbreaks, 0))
    n0 = nb + (integral(lambda r: aperture(r) * r, pieces(mpf(0), b, rbreaks, 0)) if b > 0 else 0)
    ap, blocked = 2 * n0 ** 2 / p, 2 * nb ** 2 / p
    k = 2 * pi * r0l
    res = blocked * spill
    db = 10 * log10(res * k * k)
    values = []
    for a in angles:
        th = mpf(a) * pi / 180
        u = k * sin(th)
        v = integral(lambda r: aperture(r) * r * besselj(0, u * r), pieces(b, mpf(1), rbreaks, 1 / u if u else 0))
        values.append((1 + cos(th)) / 2 * v / nb)
    if kind == 1:  # closed form of the spill-over, a check of this script
        assert fabs(spill - (1 - cos(psi0 / 2) ** (2 * m + 2))) < mpf(10) ** -25
    return spill, ap, blocked, res, db, values


# RECT cases: size, kind, delta, m, table, phase (deg), angles (deg)
TABLE_C = [f32(v) for v in (0.2, 0.35, 0.5, 0.7, 0.9, 1.0, 0.9, 0.6, 0.4, 0.25, 0.1)]
RECT = [
    ("uniform", 10, 1, 1, 1, [], 0, [0, 3, 8, 12, 15]),
    ("kind 2, 90 deg", 10, 2, 0, 2, [], 90, [0, 4, 9, 14]),
    ("kind 1 M 1.5, 360 deg", 10, 1, 0.2, 1.5, [], 360, [0, 5, 12, 18]),
    ("table, smallest", 0.1, 3, 0, 1, TABLE_C, 0, [0, 30, 90]),
    ("table, 90 deg", 10, 3, 0, 1, TABLE_C, 90, [0, 6, 15]),
    ("uniform, 36000 deg", 10, 1, 1, 1, [], 36000, [0, 5, 20]),
    ("largest, kind 2, 36000 deg", 500, 2, 0.3, 3, [], 36000, [0, 0.05, 0.2, 0.4]),
]


def rect_case(size, kind, delta, m, table, phase_deg, angles):
    size, delta, m = (mpf(f32(x)) for x in (size, delta, m))
    phi = mpf(phase_deg) * pi / 180

    def dist(r):
        if kind == 1:
            return 1 - (1 - delta) * r ** m
        if kind == 2:
            return delta + (1 - delta) * cos(pi * r / 2) ** m
        x = r * 10
        j = min(int(mp.floor(x)), 9)
        return table[j] + (x - j) * (mpf(table[j + 1]) - table[j])

    breaks = [mpf(i) / 10 for i in range(1, 10)] if kind == 3 else []
    k = pi * size

    def cpieces(u):
        rate = 2 * fabs(phi) + u
        return pieces(mpf(0), mpf(1), breaks, 2 / rate if rate else 0)

    p = integral(lambda r: dist(r) ** 2, pieces(mpf(0), mpf(1), breaks, 0))
    s = integral(dist, pieces(mpf(0), mpf(1), breaks, 0))
    pts = cpieces(0)
    c = integral(lambda r: dist(r) * cos(phi * r * r), pts)
    d = integral(lambda r: dist(r) * sin(phi * r * r), pts)
    eff, inphase = (c * c + d * d) / p, s * s / p
    values = []
    for a in angles:
        th = mpf(a) * pi / 180
        u = k * sin(th)
        pts = cpieces(u)
        c = integral(lambda r: dist(r) * cos(phi * r * r) * cos(u * r), pts)
        d = integral(lambda r: dist(r) * sin(phi * r * r) * cos(u * r), pts)
        ob = (1 + cos(th)) / 2
        values.append(ob * (c if phi == 0 else sqrt(c * c + d * d)))
    top = max(fabs(v) for v in values)
    return eff, inphase, [v / top for v in values]


def lit(x):
    return repr(f32(x)) + "f"


def num(x):
    return mp.nstr(x, 17, strip_zeros=False)


def floats(values):
    return "{" + ", ".join(repr(v) + "f" for v in values) + "}"


def doubles(values):
    return "{" + ", ".join(num(v) for v in values) + "}"


def main():
    print("// Generated by reference_values.py (mpmath, 30 digits).")
    print("const ReflCase kReflCases[] = {")
    for name, r0l, r0f, b, kind, m, step, table, angles in REFL:
        spill, ap, blocked, res, db, values = refl_case(r0l, r0f, b, kind, m, step, table, angles)
        print(f'    {{"{name}", {lit(r0l)}, {lit(r0f)}, {lit(b)}, {kind}, {lit(m)}, {step}, {floats(table)},')
        print(f"     {doubles(angles)},")
        print(f"     {num(spill)}, {num(ap)}, {num(blocked)}, {num(res)}, {num(db)},")
        print(f"     {doubles(values)}}},")
    print("};")
    print("const RectCase kRectCases[] = {")
    for name, size, kind, delta, m, table, phase, angles in RECT:
        eff, inphase, values = rect_case(size, kind, delta, m, table, phase, angles)
        tbl = floats(table) if table else "{}"
        print(f'    {{"{name}", {lit(size)}, {kind}, {lit(delta)}, {lit(m)}, {tbl}, {phase},')
        print(f"     {doubles(angles)}, {num(eff)}, {num(inphase)},")
        print(f"     {doubles(values)}}},")
    print("};")


if __name__ == "__main__":
    main()
