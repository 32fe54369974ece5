"""The module's figures are compute mode's, bit for bit."""

import csv
import io
import json
import struct

import numpy as np
import pytest

import antenna_calculations as ac
from conftest import compute, compute_objects, option_name, sets_of

REFL_CASES = [
    {},
    {"r0_lambda": 37.5, "r0_f": 0.62, "blockage": 0.1, "feed": 2, "m": 3},
    {"r0_lambda": 1.5, "r0_f": 3.9, "m": 1, "step": 2.5},
    {"r0_lambda": 250, "r0_f": 0.1, "m": 1000, "blockage": 0.5},
    {"f_d": 0.5, "d_lambda": 30},  # the engineer's forms of r0_f and r0_lambda
]
RECT_CASES = [
    {},
    {"e_size": 23.7, "e_kind": 2, "e_delta": 0.3, "e_m": 2.5, "h_phase": 135},
    {"e_size": 0.4, "h_size": 480, "h_kind": 2, "h_delta": 0, "h_m": 5, "e_phase": -720},
    {"e_size": 12, "e_step": 0.9, "h_phase": 45.5},
]


def bits(tree):
    """Every number of a JSON tree as the float32 the program stores, by path."""
    if isinstance(tree, dict):
        return {k: bits(v) for k, v in tree.items()}
    if isinstance(tree, list):
        return [bits(v) for v in tree]
    if isinstance(tree, float) or (isinstance(tree, int) and not isinstance(tree, bool)):
        return struct.pack("<f", tree)
    return tree


def same_tables(record, obj):
    """Each table attribute holds the JSON's floats in float32, bit for bit."""
    for key, value in obj.items():
        if isinstance(value, list) and value and isinstance(value[0], dict):
            array = getattr(record, key)
            for column in value[0]:
                expected = np.array([row[column] for row in value], dtype=np.float32)
                assert array[column].view(np.uint32).tolist() == expected.view(np.uint32).tolist()
        elif isinstance(value, dict):
            same_tables(getattr(record, key), value)


@pytest.mark.parametrize(
    "program,parameters",
    [("refl", c) for c in REFL_CASES] + [("rect", c) for c in RECT_CASES],
)
def test_one_run_is_compute_modes_object(program, parameters):
    result = getattr(ac, program)(**parameters)
    (expected,) = compute_objects(program, parameters)
    assert result.to_dict() == expected
    assert bits(result.to_dict()) == bits(expected)
    assert json.loads(result.to_json()) == expected
    same_tables(result, expected)


def test_typed_tables_are_read_as_compute_mode_reads_them(table_file):
    feed = table_file([1, 0.97, 0.9, 0.8, 0.65, 0.5, 0.35, 0.2, 0.1, 0.05], "feed.txt")
    parameters = {"feed": 3, "feed_step": 10, "feed_end": 90, "feed_table": feed}
    assert ac.refl(**parameters).to_dict() == compute_objects("refl", parameters)[0]
    distribution = table_file([1, 1, 0.98, 0.95, 0.9, 0.8, 0.7, 0.6, 0.5, 0.45, 0.4])
    parameters = {"e_kind": 3, "e_table": distribution, "h_phase": 60}
    assert ac.rect(**parameters).to_dict() == compute_objects("rect", parameters)[0]


def test_a_float_argument_is_rounded_as_compute_mode_rounds_its_text():
    # 0.1 + 0.2 is not 0.3 in double precision; both round to the same float
    # or not exactly as compute mode's parse of the double's text does.
    for value in (0.1 + 0.2, 1 / 3, np.float32(0.7), np.float64(2.05), 1):
        got = ac.refl(r0_f=value, m=1).inputs["r0_f"]
        out, _ = compute("refl", ["--set", f"r0_f={float(value)!r}", "--set", "m=1"])
        assert got == json.loads(out)["inputs"]["r0_f"]


SWEEPS = [
    ("refl", {"r0_f": ac.grid(0.5, 1.3, 0.2), "feed": [1, 2], "m": range(2, 5)}),
    ("refl", {"m": 2, "r0_f": [0.6, 1.4]}),
    ("refl", {"r0_lambda": [3, 41.5], "blockage": ac.grid(0, 0.3, 0.15)}),
    ("rect", {"e_size": np.array([2.0, 17.5]), "h_phase": ac.grid(0, 180, 90)}),
]


@pytest.mark.parametrize("program,parameters", SWEEPS)
def test_a_sweep_is_compute_modes_sweep_in_order(program, parameters):
    runs = ac.sweep(program, jobs=3, **parameters)
    expected = expected_sweep(program, parameters)
    assert [r.to_dict() for r in runs] == expected


def test_a_point_out_of_its_geometrys_bounds_is_a_run_with_its_error():
    out, _ = compute("refl", ["--set", "r0_f=0.5:2:0.5", "--set", "m=10"])
    expected = [json.loads(line) for line in out.splitlines()]
    runs = ac.sweep("refl", r0_f=[0.5, 1.0, 1.5, 2.0], m=10)
    assert [r.to_dict() for r in runs] == expected
    assert runs[3].error.startswith("--set m=10: above the limit") and "error" not in runs[0]
    records = runs.to_records()
    assert records[3]["error"] == runs[3].error and records[3]["spill_over"] is None
    assert records[0]["error"] is None
    with pytest.raises(ValueError, match="no figures"):
        runs[3].pattern_at(1.0)


def expected_sweep(program, parameters):
    """compute mode over the same points, one run per point: compute mode
    has no lists, so each swept value is set alone, nested in the keywords'
    order (the last fastest); a range is the values compute mode makes."""
    items = []
    for keyword, value in parameters.items():
        if isinstance(value, str):
            name = option_name(program, keyword)
            value = [o["inputs"][name] for o in compute_objects(program, {keyword: value})]
        items.append((keyword, value if isinstance(value, (list, range, np.ndarray)) else [value]))

    def walk(i, fixed):
        if i == len(items):
            return compute_objects(program, fixed)
        keyword, value = items[i]
        out = []
        for item in value:
            item = item.item() if isinstance(item, np.generic) else item
            out += walk(i + 1, {**fixed, keyword: item})
        return out

    return walk(0, {})


def test_records_are_compute_modes_csv_rows():
    parameters = {"r0_f": ac.grid(0.6, 1.2, 0.3), "feed": 2}
    records = ac.sweep("refl", **parameters).to_records()
    out, _ = compute("refl", ["--format", "csv", *sets_of("refl", parameters)])
    rows = list(csv.DictReader(io.StringIO(out)))
    assert len(records) == len(rows) == 3
    for record, row in zip(records, rows):
        # compute mode writes the error column only when some run has one.
        assert list(record) == list(row) + ["error"] and record["error"] is None
        for name, field in row.items():
            value = record[name]
            if value is None:
                assert field == ""
            elif isinstance(value, bool):
                assert field == str(value).lower(), name
            elif isinstance(value, float):
                assert struct.pack("<f", value) == struct.pack("<f", float(field)), name
            else:
                assert value == field, name
    assert records[0]["m"] == 6.0 and records[0]["step"] == "auto"
