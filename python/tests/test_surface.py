"""The module's surface: patterns at any angle, plots, the parameter table,
the objects' attributes and their stubs, and life without NumPy."""

import ast
import json
import os
import pathlib
import subprocess
import sys

import numpy as np
import pytest

import antenna_calculations as ac
from conftest import BINARIES, compute

STUBS = pathlib.Path(ac.__file__).with_name("__init__.pyi")


@pytest.fixture(scope="module")
def runs():
    return {
        "refl": ac.refl(r0_lambda=14, r0_f=0.9, blockage=0.05),
        "rect": ac.rect(e_size=15, h_phase=120, h_kind=2, h_m=2, h_delta=0.2),
    }


def f32(values):
    return np.asarray(values, dtype=np.float32).view(np.uint32).tolist()


@pytest.mark.parametrize("program,plane", [("refl", None), ("rect", "e"), ("rect", "h")])
def test_the_pattern_at_the_charts_angles_is_the_chart(runs, program, plane):
    run = runs[program]
    chart = run[plane].pattern if plane else run.pattern
    values = run.pattern_at(chart["angle_deg"], plane)
    assert values.dtype == np.float32 and f32(values) == f32(chart["value"])
    accurate = (run[plane] if plane else run).accurate.pattern_values
    # The companion's chart values are at the angles as the chart shows them
    # (the shortest decimal of each float angle).
    shown = [float(str(angle)) for angle in chart["angle_deg"]]
    assert f32(run.accurate_pattern_at(shown, plane)) == f32(accurate)
    # Any shape in, the same shape out; a number in, a float out.
    grid = chart["angle_deg"][:6].reshape(2, 3)
    assert run.pattern_at(grid, plane).shape == (2, 3)
    single = run.pattern_at(float(chart["angle_deg"][1]), plane)
    assert isinstance(single, float) and np.float32(single) == chart["value"][1]
    # Between the chart's angles and past them the function goes on, out to
    # 180 degrees (RECT's planes on both sides).
    angles = np.linspace(-180 if plane else 0, 180, 51)
    assert np.all(np.abs(run.pattern_at(angles, plane)) <= 1.0001)
    with pytest.raises(ValueError, match="to 180 degrees"):
        run.pattern_at([10, -180.5 if plane else -0.5], plane)


def test_attributes_are_the_json_keys_and_the_stubs_name_them(runs):
    stubs = {
        node.name: {n.target.id for n in node.body if isinstance(n, ast.AnnAssign)}
        for node in ast.parse(STUBS.read_text()).body
        if isinstance(node, ast.ClassDef)
    }
    refl, rect = runs["refl"], runs["rect"]
    base = stubs["Result"] - {"program"}
    assert stubs["_ReflResult"] | base == set(refl.keys())
    assert stubs["_RectResult"] | base == set(rect.keys())
    assert stubs["_Beam"] == set(refl.beam.keys()) == set(rect.h.accurate.beam.keys())
    assert stubs["_ReflAccurate"] == set(refl.accurate.keys())
    assert stubs["_RectPlane"] == set(rect.e.keys())
    assert stubs["_RectPlaneAccurate"] == set(rect.e.accurate.keys())
    assert stubs["_RectAccurate"] == set(rect.accurate.keys())
    for key in refl.keys():
        assert key in dir(refl)
    assert rect.inputs.e_size == rect.inputs["e.size"] == 15.0
    assert refl.beam.first_null_deg == refl.to_dict()["beam"]["first_null_deg"]
    assert refl.flags == refl.to_dict()["flags"]
    with pytest.raises(AttributeError):
        refl.e


def test_plots_are_compute_modes_files(tmp_path, runs):
    parameters = ["--set", "r0_lambda=14", "--set", "r0_f=0.9", "--set", "blockage=0.05"]
    compute("refl", ["--plot", str(tmp_path / "cli"), *parameters])
    written = runs["refl"].write_plots(tmp_path / "module")
    assert sorted(os.path.basename(p) for p in written) == sorted(os.listdir(tmp_path / "cli"))
    for path in written:
        assert pathlib.Path(path).read_bytes() == (
            tmp_path / "cli" / os.path.basename(path)).read_bytes()
    # A sweep's plots are numbered as compute mode numbers its runs.
    sweep = ac.sweep("rect", e_size=[5, 9])
    names = [os.path.basename(p) for p in sweep.write_plots(tmp_path / "sweep", "png")]
    assert names[0].startswith("rect-1-") and names[-1].startswith("rect-2-")
    compute("rect", ["--plot", str(tmp_path / "cli2"), "--plot-format", "png",
                     "--set", "e.size=5:9:4"])
    # compute mode draws the whole sweep's plots beside those of the runs.
    runs_of_cli = [n for n in os.listdir(tmp_path / "cli2") if not n.startswith("rect-sweep-")]
    assert sorted(names) == sorted(runs_of_cli)
    for name in names:
        assert (tmp_path / "sweep" / name).read_bytes() == (tmp_path / "cli2" / name).read_bytes()


def test_cairo_is_loaded_only_to_draw_png_or_pdf(tmp_path):
    # A fresh interpreter, which has drawn nothing yet.
    script = """
import sys, antenna_calculations as ac
def cairo(): return "libcairo" in open("/proc/self/maps").read()
run = ac.refl()
run.write_plots(sys.argv[1] + "/svg")
print(cairo())
run.write_plots(sys.argv[1] + "/png", "png")
print(cairo())
"""
    drawn = subprocess.run([sys.executable, "-c", script, str(tmp_path)],
                           capture_output=True, text=True, check=True)
    assert drawn.stdout.split() == ["False", "True"]


def test_english_plots_are_compute_modes_and_follow_antenna_language(tmp_path, monkeypatch):
    compute("rect", ["--plot", str(tmp_path / "cli"), "--language", "en", "--set", "e.size=7"])
    run = ac.rect(e_size=7)
    english = run.write_plots(tmp_path / "en", language="en")
    monkeypatch.setenv("ANTENNA_LANGUAGE", "en")
    assert [pathlib.Path(p).read_bytes() for p in run.write_plots(tmp_path / "env")] == [
        pathlib.Path(p).read_bytes() for p in english]
    russian = run.write_plots(tmp_path / "ru", language="ru")
    for en, ru in zip(english, russian):
        cli = tmp_path / "cli" / os.path.basename(en)
        assert pathlib.Path(en).read_bytes() == cli.read_bytes()
        assert pathlib.Path(ru).read_bytes() != cli.read_bytes()


def test_the_parameter_table_is_compute_modes(runs):
    table = {row["name"]: row for row in ac.parameters("refl")}
    # The engineer's forms (f_d, ...) are inputs only when given.
    assert set(runs["refl"].inputs.keys()) <= set(table)
    assert "f_d" in ac.refl(f_d=0.5).inputs
    assert table["r0_f"]["lower"] == 0.1 and table["r0_f"]["upper"] == 4
    assert table["r0_f"]["start_up"] == 1.3 and table["step"]["start_up"] is None
    _, err = compute("refl", ["--set", "r0_f=9"], expect=2)
    assert err.rstrip().endswith(table["r0_f"]["allows"])
    rect = [row["name"] for row in ac.parameters("rect")]
    assert rect[:2] == ["e.size", "e.kind"] and len(rect) == 14
    # Each name, meaning and unit as --help lists the parameters of --set.
    for program in ("refl", "rect"):
        done = subprocess.run([BINARIES[program], "--help"], capture_output=True, text=True,
                              check=True)
        help_text = " ".join(done.stdout.split())
        for row in ac.parameters(program):
            unit = f", in {row['unit']}" if row["unit"] else ""
            assert f"{row['name']} {row['meaning']}{unit} " in help_text, row["name"]


def test_a_sweep_runs_the_last_parameter_fastest():
    runs = ac.sweep("refl", r0_lambda=[5, 8], r0_f=ac.grid(0.5, 0.7, 0.1), jobs=0)
    order = [(r.inputs.r0_lambda, r.inputs.r0_f) for r in runs]
    assert order == [(5, 0.5), (5, 0.6), (5, 0.7), (8, 0.5), (8, 0.6), (8, 0.7)]
    assert [r.to_dict() for r in ac.sweep("refl", r0_lambda=[5, 8], r0_f="0.5:0.7:0.1",
                                          jobs=1)] == [r.to_dict() for r in runs]


def test_without_numpy_tables_are_the_jsons_lists():
    script = """
import sys, json
sys.modules["numpy"] = None
import antenna_calculations as ac
r = ac.rect(e_size=4)
assert r.e.pattern == r.to_dict()["e"]["pattern"]
assert r.e.accurate.pattern_values == r.to_dict()["e"]["accurate"]["pattern_values"]
assert r.pattern_at([0.0, 1.0], "h") == [1.0, r.pattern_at(1.0, "h")]
assert len(ac.sweep("refl", m=range(1, 4)).to_records()) == 3
print("ok")
"""
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                          check=False)
    assert done.stdout == "ok\n", done.stderr


def test_the_readmes_example_runs(capsys):
    readme = pathlib.Path(__file__).parents[2] / "README.md"
    text = readme.read_text()
    start = text.index("```python\n", text.index("## From Python")) + len("```python\n")
    example = text[start:text.index("```", start)]
    namespace = {}
    exec(compile(example, "README.md", "exec"), namespace)  # noqa: S102
    if namespace["plt"] is None:
        lines = capsys.readouterr().out.splitlines()
        assert lines[0].split() == ["feed", "R0/F", "spill-over", "aperture", "resulting"]
        assert len(lines) == 1 + 2 * 13
