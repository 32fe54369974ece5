"""Bad input: compute mode's message as a ValueError; wrong types: TypeError."""

import math

import numpy as np
import pytest

import antenna_calculations as ac
from conftest import compute, sets_of

# Keywords that compute mode refuses with one line on standard error.
REFUSED = [
    ("refl", {"m": 20}),  # above the limit of the geometry at r0_f=1.3
    ("refl", {"r0_f": 4.5}),
    ("refl", {"feed": 2.5}),
    ("refl", {"m": "abc"}),
    ("refl", {"m": math.nan}),
    ("refl", {"r0_lambda": math.inf}),
    ("refl", {"r0_lambda": 10**400}),
    ("refl", {"step": 0.001}),
    ("refl", {"frobnicate": 1}),
    ("refl", {"feed_table": "/nonexistent/feed.txt", "feed": 3}),
    ("refl", {"feed": 3}),  # a typed feed without its table
    ("rect", {"e_size": 0}),
    ("rect", {"h_step": 9, "h_size": 10}),
    ("rect", {"e_sise": 3}),
    ("rect", {"h_kind": 3, "h_table": "/nonexistent"}),
]


@pytest.mark.parametrize("program,parameters", REFUSED)
def test_refused_input_raises_compute_modes_message(program, parameters):
    _, err = compute(program, sets_of(program, parameters), expect=2)
    with pytest.raises(ValueError) as raised:
        getattr(ac, program)(**parameters)
    assert str(raised.value) + "\n" == err
    with pytest.raises(ValueError) as raised:
        ac.sweep(program, **parameters)
    assert str(raised.value) + "\n" == err


def test_a_table_of_the_wrong_length_is_refused_as_compute_mode_does(table_file):
    parameters = {"e_kind": 3, "e_table": table_file([1, 0.5, 0.2])}
    _, err = compute("rect", sets_of("rect", parameters), expect=2)
    with pytest.raises(ValueError, match="holds 3 values where 11") as raised:
        ac.rect(**parameters)
    assert str(raised.value) + "\n" == err


SWEEPS_REFUSED = [
    # A listed value is checked as compute mode checks that value alone.
    ({"r0_f": [1.0, 4.5]}, ["--set", "r0_f=4.5"]),
    # m above the limit of every point's geometry.
    ({"r0_f": [2.0, 3.0], "m": 10}, ["--set", "r0_f=2:3:1", "--set", "m=10"]),
    ({"r0_f": "1:2:0"}, ["--set", "r0_f=1:2:0"]),
    ({"r0_f": "2:1:0.1"}, ["--set", "r0_f=2:1:0.1"]),
    ({"r0_lambda": "1:500:0.0001"}, ["--set", "r0_lambda=1:500:0.0001"]),
]


@pytest.mark.parametrize("parameters,sets", SWEEPS_REFUSED)
def test_a_sweep_is_checked_whole_before_it_runs(parameters, sets):
    _, err = compute("refl", sets, expect=2)
    with pytest.raises(ValueError) as raised:
        ac.sweep("refl", **parameters)
    assert str(raised.value) + "\n" == err


@pytest.mark.parametrize(
    "call",
    [
        lambda: ac.sweep("refl", r0_f=[], m=1),
        lambda: ac.sweep("refl", r0_lambda=[1] * 1001, r0_f=[1.0] * 1001),
        lambda: ac.sweep("yagi"),
        lambda: ac.sweep("refl", jobs=-1),
        lambda: ac.refl(r0_f="0.5:1:0.1"),
        lambda: ac.refl().pattern_at(1.0, plane="e"),
        lambda: ac.rect().pattern_at(1.0),
        lambda: ac.rect().pattern_at(1.0, plane="x"),
        lambda: ac.refl().pattern_at(math.nan),
        lambda: ac.refl().accurate_pattern_at([0, math.inf]),
        lambda: ac.refl().write_plots("/tmp", format="gif"),
        lambda: ac.refl().write_plots("/tmp", language="de"),
        lambda: ac.parameters("yagi"),
    ],
)
def test_other_misuse_raises_value_error(call):
    with pytest.raises(ValueError):
        call()


@pytest.mark.parametrize(
    "call",
    [
        lambda: ac.refl(m=None),
        lambda: ac.refl(feed=True),
        lambda: ac.refl(m={"value": 3}),
        lambda: ac.refl(r0_f=[0.5, 1.0]),
        lambda: ac.refl(r0_f=np.array([0.5, 1.0])),
        lambda: ac.rect(e_size=b"10"),
        lambda: ac.sweep("refl", r0_f=[[0.5], [1.0]]),
        lambda: ac.sweep("refl", r0_f=[0.5, object()]),
        lambda: ac.sweep("refl", r0_f={0.5: 1}),
        lambda: ac.sweep("refl", r0_f={0.5, 1.0}),
        lambda: ac.refl().pattern_at("1"),
        lambda: ac.refl().pattern_at([1, "2"]),
        lambda: ac.write_plots([object()], "/tmp"),
    ],
)
def test_a_value_of_another_type_raises_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_a_directory_that_cannot_be_made_raises_os_error(tmp_path):
    blocker = tmp_path / "file"
    blocker.write_text("")
    with pytest.raises(OSError, match="cannot"):
        ac.refl().write_plots(blocker / "plots")
