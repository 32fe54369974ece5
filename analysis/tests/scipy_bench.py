#!/usr/bin/env python3
"""Timings of the same accurate figures in SciPy, for scripts/bench-accurate.sh.

The start-up reflector (R0/lambda 10, R0/F 1.3, COS(TETA/2)^6, no blockage)
with its 21 chart angles (0 to 10 degrees by 0.5) and the start-up RECT
plane (L/lambda 10, uniform, no phase error, 0 to 20 degrees by 1):

  quad   scipy.integrate.quad for the spill-over, the efficiencies and the
         pattern at the chart's angles; brentq for the half-power angle and
         the first null, minimize_scalar (bounded) for the sidelobe, each on
         the quad pattern;
  gauss  the REFL figures and pattern from one fixed 200-point
         Gauss-Legendre rule in numpy (no beam figures).

Prints one line per case: NAME MICROSECONDS (the best of several repeats).
Not part of the tests: it needs python3-scipy, which CI does not install.
"""
import math
import timeit

import numpy as np
from scipy import integrate, optimize, special

R0L, R0F, M = 10.0, 1.3, 6.0
K = 2 * math.pi * R0L
ANGLES = [0.5 * i for i in range(21)]
RECT_K = math.pi * 10
RECT_ANGLES = [float(i) for i in range(21)]


def aperture(r):
    t = r * R0F / 2
    return (1 + t * t) ** -(M / 2 + 1)


def quad(f, a, b, **kw):
    return integrate.quad(f, a, b, epsabs=1e-13, epsrel=1e-10, limit=200, **kw)[0]


def beam(pattern, angles, values):
    """Half-power width, first null, sidelobe from the rows as brackets."""
    out = {}
    mags = [abs(v) for v in values]
    for i in range(1, len(angles)):
        if mags[i - 1] >= 2 ** -0.5 > mags[i]:
            out["hp"] = 2 * optimize.brentq(
                lambda x: abs(pattern(x)) - 2 ** -0.5, angles[i - 1], angles[i], xtol=1e-10)
            break
    nulls = []
    for i in range(1, len(angles)):
        if values[i - 1] * values[i] < 0:
            nulls.append(optimize.brentq(pattern, angles[i - 1], angles[i], xtol=1e-10))
    if nulls:
        out["null"] = nulls[0]
        hi = nulls[1] if len(nulls) > 1 else angles[-1]
        r = optimize.minimize_scalar(lambda x: -abs(pattern(x)), bounds=(nulls[0], hi),
                                     method="bounded", options={"xatol": 1e-10})
        out["lobe"] = 20 * math.log10(-r.fun)
    return out


def refl_quad():
    psi0 = 2 * math.atan(R0F / 2)
    power = lambda th: math.cos(th / 2) ** (2 * M) * math.sin(th)
    spill = quad(power, 0, psi0) / quad(power, 0, math.pi)
    field = quad(lambda r: aperture(r) * r, 0, 1)
    field_power = quad(lambda r: aperture(r) ** 2 * r, 0, 1)
    efficiency = 2 * field * field / field_power

    def pattern(deg):
        th = math.radians(deg)
        u = K * math.sin(th)
        v = quad(lambda r: aperture(r) * r * special.j0(u * r), 0, 1)
        return (1 + math.cos(th)) / 2 * v / field

    values = [pattern(a) for a in ANGLES]
    return spill, efficiency, values, beam(pattern, ANGLES, values)


NODES, WEIGHTS = np.polynomial.legendre.leggauss(200)
R = 0.5 * (NODES + 1)
W = 0.5 * WEIGHTS
TH = 0.5 * math.pi * (NODES + 1)
WTH = 0.5 * math.pi * WEIGHTS
ANGLE_RAD = np.radians(ANGLES)


def refl_gauss():
    psi0 = 2 * math.atan(R0F / 2)
    power = np.cos(TH / 2) ** (2 * M) * np.sin(TH)
    edge = 0.5 * psi0 * (NODES + 1)
    on = np.sum(0.5 * psi0 * WEIGHTS * np.cos(edge / 2) ** (2 * M) * np.sin(edge))
    spill = on / np.sum(WTH * power)
    a = aperture(R)
    field = np.sum(W * a * R)
    efficiency = 2 * field ** 2 / np.sum(W * a * a * R)
    u = K * np.sin(ANGLE_RAD)
    values = (1 + np.cos(ANGLE_RAD)) / 2 * (special.j0(np.outer(u, R)) @ (W * a * R)) / field
    return spill, efficiency, values


def rect_quad():
    def pattern(deg):
        th = math.radians(deg)
        u = RECT_K * math.sin(th)
        return (1 + math.cos(th)) / 2 * quad(lambda r: math.cos(u * r), 0, 1)

    values = [pattern(a) for a in RECT_ANGLES]
    top = max(abs(v) for v in values)
    normalised = lambda deg: pattern(deg) / top
    return beam(normalised, RECT_ANGLES, [v / top for v in values])


def best(function, number):
    return min(timeit.repeat(function, number=number, repeat=5)) / number * 1e6


def main():
    print(f"refl_quad_with_beam {best(refl_quad, 5):.1f}")
    print(f"refl_gauss_legendre {best(refl_gauss, 200):.1f}")
    print(f"rect_plane_quad_with_beam {best(rect_quad, 5):.1f}")


if __name__ == "__main__":
    main()
