"""Random types and values at every entry of the module: each call returns
or raises ValueError, TypeError or OSError, and the interpreter lives on."""

import decimal
import fractions
import math
import random

import numpy as np

import antenna_calculations as ac

NAMES = {
    "refl": ["r0_lambda", "r0_f", "blockage", "feed", "m", "feed_step", "feed_end",
             "feed_table", "step"],
    "rect": ["e_size", "e_kind", "e_delta", "e_m", "e_table", "e_phase", "e_step",
             "h_size", "h_kind", "h_delta", "h_m", "h_table", "h_phase", "h_step", "e.size"],
}
ALLOWED = (ValueError, TypeError, OSError)


def scalar(rng):
    choices = [
        lambda: rng.randint(-5, 600),
        lambda: rng.choice([0, 1, 2, 3, 10**30, -(10**400), 2**63, 2**64 + 1]),
        lambda: rng.uniform(-10, 600),
        lambda: rng.choice([math.nan, math.inf, -math.inf, -0.0, 5e-324, 1.7e308, 3.5e38]),
        lambda: rng.choice(["auto", "", " 1", "1e3", "0x10", "nan", "+1", "++1", "1,5",
                            "\x00", "1\x00", "\udc80", "ё", "9" * 400, "/dev/null",
                            "/nonexistent", ".", "1:2:0.5", "a:b", "=", "1=2"]),
        lambda: "".join(chr(rng.randint(0, 0x2FF)) for _ in range(rng.randint(0, 12))),
        lambda: rng.choice([None, True, False, b"1", bytearray(b"2"), 1j, object(),
                            {"a": 1}, {1, 2}, fractions.Fraction(3, 2), decimal.Decimal("1.5"),
                            decimal.Decimal("NaN")]),
        lambda: np.float32(rng.uniform(0, 20)),
        lambda: np.array(rng.uniform(0, 5)),
        lambda: np.int64(rng.randint(-3, 30)),
    ]
    return rng.choice(choices)()


def value(rng, sweeping):
    roll = rng.random()
    if sweeping and roll < 0.3:
        return [scalar(rng) for _ in range(rng.randint(0, 3))]
    if roll < 0.4:
        return rng.choice([[1, 2], (0.5,), range(1, 3), np.array([[1.0]]), np.array([]),
                           [[1]], iter([1.0]), "0.5:1:0.25"])
    return scalar(rng)


def keywords(rng, program, sweeping):
    out = {}
    for _ in range(rng.randint(0, 4)):
        name = rng.choice(NAMES[program] + ["", "x", "m=1", "e_", "h.step", "\udc80"])
        out[name] = value(rng, sweeping)
    return out


def attempt(call, allowed=ALLOWED):
    try:
        return call()
    except allowed:
        return None


def test_random_arguments_raise_only_value_type_or_os_errors(tmp_path):
    rng = random.Random(20260101)
    results = []
    for _ in range(2000):
        program = rng.choice(["refl", "rect"])
        kw = keywords(rng, program, False)
        result = attempt(lambda: getattr(ac, program)(**kw))
        if result is not None:
            results.append(result)
    for _ in range(200):
        program = rng.choice(["refl", "rect", "yagi", 3, None])
        kw = keywords(rng, program if program in NAMES else "refl", True)
        jobs = rng.choice([0, 1, 2, -1, 1025, 1.5, "2", True])
        attempt(lambda: ac.sweep(program, jobs=jobs, **kw))
    assert results, "some random arguments are sound"
    for result in results[:40]:
        plane = rng.choice([None, "e", "h", "", "eh", 0])
        for theta in (scalar(rng), [scalar(rng), scalar(rng)], np.array([1.0, np.nan]),
                      np.linspace(-400, 400, 7).reshape(7, 1), 1e30, -1e30):
            attempt(lambda: result.pattern_at(theta, plane))
            attempt(lambda: result.accurate_pattern_at(theta, plane))
        for name in (rng.choice(list(result.keys())), "nothing", "__len__"):
            attempt(lambda: getattr(result, name), ALLOWED + (AttributeError,))
    attempt(lambda: ac.write_plots(results[:2] + [None], tmp_path))
    for program in ("refl", "rect", "REFL", "", None, 1):
        attempt(lambda: ac.parameters(program))
