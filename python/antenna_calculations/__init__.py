"""REFL and RECT as Python calls: the same computation as compute mode.

    import antenna_calculations as ac

    r = ac.refl(r0_lambda=20, r0_f=0.8, feed=2, m=4)
    r.aperture_efficiency          # a figure, as compute mode's JSON gives it
    r.pattern["level_db"]          # a table: a NumPy structured array
    r.pattern_at([0.5, 1.0, 2.0])  # the program's pattern at any angle
    runs = ac.sweep("refl", r0_f=ac.grid(0.5, 1.5, 0.1), feed=[1, 2])
    runs.to_records()              # the scalar figures, one dict per run

Parameters are compute mode's (`ac.parameters("refl")`), RECT's `e.size` is
written `e_size`. A value is a number or a text as `--set NAME=VALUE` takes
it (`step="auto"`, `feed_table="feed.txt"`). Bad input raises ValueError
with the line compute mode writes for it; a value of a type that is neither
a number nor a text raises TypeError.
"""

from __future__ import annotations

import collections.abc as _abc
import csv as _csv
import functools as _functools
import json as _json
import numbers as _numbers
import os as _os

from . import _native

try:
    import numpy as _np
except ImportError:  # tables are lists of dicts without NumPy
    _np = None

__all__ = [
    "Record",
    "Result",
    "Results",
    "grid",
    "parameters",
    "rect",
    "refl",
    "sweep",
    "to_records",
    "write_plots",
]

_PROGRAMS = ("refl", "rect")


def _program(program):
    if program not in _PROGRAMS:
        raise ValueError(f"program {program!r}: 'refl' or 'rect' is asked for")
    return program


def _name(program, name):
    """A keyword as compute mode's parameter name: RECT's e_size is e.size."""
    if program == "rect" and name[:2] in ("e_", "h_"):
        return name[0] + "." + name[2:]
    return name


def _text(program, name, value):
    """One value as the text `--set NAME=VALUE` would give compute mode."""
    if isinstance(value, bool) or value is None:
        raise TypeError(f"{program}: {name}: a number or a text is asked for, not {value!r}")
    if isinstance(value, str):
        return value
    if isinstance(value, _os.PathLike):
        path = _os.fspath(value)
        if isinstance(path, str):
            return path
    if _np is not None and isinstance(value, _np.ndarray) and value.ndim == 0:
        return _text(program, name, value.item())
    if isinstance(value, _numbers.Integral):
        return str(int(value))
    if isinstance(value, _numbers.Real):
        # repr reads back as the same double; compute mode rounds it to float.
        return repr(float(value))
    raise TypeError(
        f"{program}: {name}: a number or a text is asked for, not {type(value).__name__}"
    )


def _settings(program, parameters, sweeping):
    settings = []
    for keyword, value in parameters.items():
        name = _name(program, keyword)
        if "=" in name:
            raise ValueError(f"{program}: --set {name}: unknown parameter {name}")
        listed = sweeping and not isinstance(value, (str, bytes, _os.PathLike)) and _iterable(value)
        if listed:
            texts = [_text(program, name, item) for item in value]
            if not texts:
                raise ValueError(f"{program}: {name}: an empty sequence sweeps nothing")
        else:
            if not sweeping and not isinstance(value, (str, bytes)) and _iterable(value):
                raise TypeError(
                    f"{program}: {name}: one value is asked for; sweep() takes sequences"
                )
            texts = [_text(program, name, value)]
        settings.append((name, texts, listed))
    return settings


def _iterable(value):
    """A sequence of values to sweep (a mapping or a set has no order to)."""
    if _np is not None and isinstance(value, _np.ndarray):
        return value.ndim > 0
    if isinstance(value, (_abc.Mapping, _abc.Set)):
        return False
    try:
        iter(value)
    except TypeError:
        return False
    return True


def grid(start, stop, step):
    """A range of compute mode's sweeps: FROM, FROM+STEP, ... up to TO.

    TO is included when it falls on the grid within a millionth of STEP,
    and the values are those `--set NAME=FROM:TO:STEP` makes (formed in
    double precision, stored as floats). Give it as a parameter of sweep().
    """
    return ":".join(_text("sweep", "grid", v) for v in (start, stop, step))


class Record:
    """An object of compute mode's JSON: its keys are its attributes.

    `record["e.size"]` and `record.e_size` are the same value; to_dict()
    gives the object itself. Tables of rows are NumPy structured arrays (a
    column by name: `table["value"]`) holding the program's floats
    (float32), lists of numbers are float32 arrays; without NumPy both stay
    lists, as in the JSON.
    """

    __slots__ = ("_object", "_converted")

    def __init__(self, obj):
        self._object = obj
        self._converted = {}

    def to_dict(self):
        """The JSON object, as json.loads reads compute mode's line."""
        return self._object

    def keys(self):
        return self._object.keys()

    def __getitem__(self, key):
        if key not in self._converted:
            self._converted[key] = _converted(self._object[key])
        return self._converted[key]

    def __contains__(self, key):
        return key in self._object

    def __getattr__(self, name):
        if name.startswith("_"):  # no key begins with one; copy and pickle ask
            raise AttributeError(name)
        for key in (name, name.replace("_", ".", 1)):
            if key in self._object:
                return self[key]
        raise AttributeError(f"{type(self).__name__} has no figure {name!r}")

    def __dir__(self):
        names = {key.replace(".", "_", 1) for key in self._object}
        return sorted(names | set(super().__dir__()))

    def __repr__(self):
        return f"{type(self).__name__}({self._object!r})"


def _converted(value):
    if isinstance(value, dict):
        return Record(value)
    if _np is None or not isinstance(value, list) or not value:
        return value
    if all(isinstance(item, dict) for item in value):
        keys = list(value[0])
        dtype = [(key, _np.float32) for key in keys]
        rows = [tuple(_nan(row.get(key)) for key in keys) for row in value]
        return _np.array(rows, dtype=dtype)
    if all(item is None or isinstance(item, (int, float)) for item in value):
        return _np.array([_nan(item) for item in value], dtype=_np.float32)
    return value


def _nan(value):
    return float("nan") if value is None else value


class Result(Record):
    """One run of REFL or RECT: the figures of compute mode's JSON object.

    Attributes are the object's keys (REFL: inputs, half_angle_deg,
    m_limit, feed_table, feed_samples, aperture, spill_over,
    aperture_efficiency, resulting_efficiency, directivity, directivity_db,
    pattern, beam, accurate, flags; RECT: inputs, e, h, efficiency,
    in_phase_efficiency, directivity_dbi, gain_dbi, accurate, flags).
    Figures are floats whose float32 is the program's stored value; a
    figure that does not exist is None. A run of a sweep whose point is out
    of its bounds for its own geometry has only `inputs` and `error`, as
    compute mode writes it.
    """

    __slots__ = ("_run", "program")

    def __init__(self, run):
        self._run = run
        self.program = run.program
        super().__init__(None)

    def to_dict(self):
        """Exactly compute mode's JSON object of this run."""
        if self._object is None:
            self._object = _json.loads(self._run.json())
        return self._object

    def keys(self):
        return self.to_dict().keys()

    def __getitem__(self, key):
        self.to_dict()
        return super().__getitem__(key)

    def __contains__(self, key):
        return key in self.to_dict()

    def __getattr__(self, name):
        if name.startswith("_"):  # no key begins with one; copy and pickle ask
            raise AttributeError(name)
        self.to_dict()
        return super().__getattr__(name)

    def __dir__(self):
        self.to_dict()
        return super().__dir__()

    def to_json(self):
        """Compute mode's JSON line of this run (with its line end)."""
        return self._run.json()

    def to_record(self):
        """The run's row of compute mode's CSV as a dict (see to_records)."""
        return _record(self.program, self._run.csv_row())

    def pattern_at(self, theta_deg, plane=None):
        """The program's own pattern at any angle in degrees.

        The same integral and rules as a chart row, divided by the chart's
        normaliser: at a chart angle it is the chart's value. theta_deg is
        a number (a float is returned) or an array of any shape (a float32
        array of that shape; a list without NumPy). RECT asks for the
        plane, "e" or "h".
        """
        return _vectorised(
            lambda angles: self._run.pattern_at(self._plane(plane), angles),
            theta_deg,
            "float32",
        )

    def accurate_pattern_at(self, theta_deg, plane=None):
        """The accurate companion's pattern at any angle in degrees.

        Normalised as compute mode's accurate pattern_values (REFL: 1 on the
        axis; RECT: its largest magnitude at the chart's angles); float64.
        """
        return _vectorised(
            lambda angles: self._run.accurate_pattern_at(self._plane(plane), angles),
            theta_deg,
            "float64",
        )

    def write_plots(self, directory, format="svg", number=1, language=None):
        """The plots compute mode's --plot draws for this run as run NUMBER.

        REFL: refl-N-pattern, refl-N-feed, refl-N-aperture, ...; RECT:
        rect-N-pattern, rect-N-distribution; format "svg", "png" or "pdf";
        labels in `language`, "ru" or "en" (None: ANTENNA_LANGUAGE, or
        "ru", as compute mode chooses). The directory is made when missing.
        Returns the paths written.
        """
        return write_plots([self], directory, format, first=number, language=language)

    def _plane(self, plane):
        if self.program == "refl":
            if plane is not None:
                raise ValueError("refl: REFL has one pattern: no plane is given")
            return ""
        if plane not in ("e", "h"):
            raise ValueError(f"rect: plane {plane!r}: 'e' or 'h' is asked for")
        return plane

    def __repr__(self):
        return f"<{self.program} result {self._run.json()[:60].rstrip()}...>"


def _vectorised(evaluate, theta_deg, dtype):
    if isinstance(theta_deg, _numbers.Real):
        return float(_values(evaluate, [_angle(theta_deg)])[0])
    if isinstance(theta_deg, (str, bytes)):
        raise TypeError("the angles are numbers in degrees")
    if _np is not None:
        angles = _np.asarray(theta_deg)
        if angles.dtype.kind not in "iuf":
            raise TypeError("the angles are numbers in degrees")
        angles = angles.astype(_np.float64)
        values = _values(evaluate, angles.ravel().tolist())
        return _np.asarray(values, dtype=dtype).reshape(angles.shape)
    return _values(evaluate, [_angle(angle) for angle in theta_deg])


def _angle(theta_deg):
    if isinstance(theta_deg, (bool, str, bytes)) or not isinstance(theta_deg, _numbers.Real):
        raise TypeError("the angles are numbers in degrees")
    try:
        return float(theta_deg)
    except OverflowError:
        raise ValueError("an angle is not a finite number") from None


def _values(evaluate, angles):
    try:
        return evaluate(angles)
    except ValueError:
        raise
    except TypeError as fault:
        raise TypeError("the angles are numbers in degrees") from fault


class Results(list):
    """The runs of a sweep, in sweep order (the last parameter fastest)."""

    def to_records(self):
        """The scalar figures of every run, as compute mode's CSV holds them.

        One dict per run with the CSV header's names as keys: the
        parameters, every scalar figure, the beam figures (and those of the
        accurate companion), and `flags` (the sentences joined by "; ").
        Numbers are floats, yes-or-no figures bools, absent figures None.
        Ready for
        pandas.DataFrame(records).
        """
        return to_records(self)

    def write_plots(self, directory, format="svg", language=None):
        """The plots of compute mode's --plot for each run, numbered from 1."""
        return write_plots(self, directory, format, language=language)


def refl(**parameters) -> Result:
    """One REFL run with compute mode's parameters.

    r0_lambda, r0_f, blockage, feed (1, 2, 3), m, feed_step, feed_end,
    feed_table (a file of the table's values), step (a number or "auto");
    the others keep their start-up values. ValueError with compute mode's
    message for a bad input.
    """
    return Result(_native.run("refl", _settings("refl", parameters, False)))


def rect(**parameters) -> Result:
    """One RECT run with compute mode's parameters.

    e_size, e_kind, e_delta, e_m, e_table (a file of 11 values), e_phase
    (degrees at the edge), e_step, and the same with h_ (compute mode's
    e.size ... h.step). ValueError with compute mode's message.
    """
    return Result(_native.run("rect", _settings("rect", parameters, False)))


def sweep(program, *, jobs=0, **parameters) -> Results:
    """Every run of a sweep, on every core (or `jobs` threads), in order.

    A parameter is one value, a sequence of values (a list, a tuple, a
    range, an array), or a compute mode range grid(FROM, TO, STEP) (the
    text "FROM:TO:STEP" is the same). The runs are every combination, the
    last parameter given varying fastest, as compute mode's sweeps. Every
    point is checked before the first run: ValueError with compute mode's
    message. Ctrl+C stops the sweep between runs.
    """
    program = _program(program)
    if isinstance(jobs, bool) or not isinstance(jobs, _numbers.Integral) or not 0 <= jobs <= 1024:
        raise ValueError(f"{program}: jobs is a whole number from 0 (every core) to 1024")
    settings = _settings(program, parameters, True)
    return Results(Result(run) for run in _native.sweep(program, settings, int(jobs)))


@_functools.lru_cache(maxsize=None)
def _csv_columns(program):
    """compute mode's CSV header, and the columns that hold texts."""
    header = next(_csv.reader([_native.csv_header(program)]))
    texts = {entry["name"] for entry in _native.parameters(program) if entry["kind"] == "table"}
    return header, frozenset(texts | {"flags", "error"})


def _record(program, row):
    header, texts = _csv_columns(program)
    fields = next(_csv.reader([row]))
    record = {}
    for name, field in zip(header, fields):
        if name == "error":
            record[name] = field or None
        elif name in texts:
            record[name] = field
        elif field == "":
            record[name] = None
        elif field in ("true", "false"):
            record[name] = field == "true"
        else:
            try:
                record[name] = float(field)
            except ValueError:
                record[name] = field  # "auto"
    return record


def to_records(results):
    """The scalar figures of each result, as Results.to_records()."""
    return [result.to_record() for result in results]


def write_plots(results, directory, format="svg", first=1, language=None):
    """The plots of compute mode's --plot for each result, numbered from `first`.

    Labelled in `language`, "ru" or "en" (None: the environment variable
    ANTENNA_LANGUAGE, or "ru", as compute mode chooses). Drawn on every
    core; the files are written whole under a temporary name and renamed.
    Returns the paths written, in order. OSError when the directory cannot
    be made or a file written.
    """
    if isinstance(results, Result):
        results = [results]
    runs = []
    for result in results:
        if not isinstance(result, Result):
            raise TypeError("write_plots takes the results of refl(), rect() or sweep()")
        runs.append(result._run)
    if format not in ("svg", "png", "pdf"):
        raise ValueError(f"format {format!r}: 'svg', 'png' or 'pdf' is asked for")
    if isinstance(first, bool) or not isinstance(first, _numbers.Integral) or first < 1:
        raise ValueError("first is a whole number from 1")
    if language is None:
        language = _os.environ.get("ANTENNA_LANGUAGE") or "ru"
    if language not in ("ru", "en"):
        raise ValueError(f"language {language!r}: 'ru' or 'en' is asked for")
    return _native.write_plots(runs, _os.fspath(directory), format, language, int(first))


def parameters(program):
    """The parameter table of a program: one dict per parameter.

    name (compute mode's), kind ("number", "whole", "step", "table"),
    lower and upper (the prompt's bounds), start_up (None for a step, which
    starts as auto, and for a table), unit ("degrees", or None for a ratio
    or a choice), meaning (one line, as --help says it) and allows (what
    compute mode's messages say it allows).
    """
    return _native.parameters(_program(program))

