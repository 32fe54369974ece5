# Type stubs of antenna_calculations. The classes whose names begin with
# an underscore exist only here: at run time every nested object is a
# Record and every run a Result, with the keys of compute mode's JSON.
import os
from collections.abc import Iterable, Sequence
from typing import Any, Literal, overload

import numpy as np
import numpy.typing as npt

_Number = float | int | np.floating[Any] | np.integer[Any]
_Value = _Number | str | os.PathLike[str]
_Swept = _Value | Sequence[_Number | str] | range | npt.NDArray[Any]
_Table = npt.NDArray[np.void] | list[dict[str, float | None]]
_Numbers = npt.NDArray[np.float32] | list[float | None]
_Program = Literal["refl", "rect"]
_Format = Literal["svg", "png", "pdf"]
_Language = Literal["ru", "en"]

class Record:
    def to_dict(self) -> dict[str, Any]: ...
    def keys(self) -> Iterable[str]: ...
    def __getitem__(self, key: str) -> Any: ...
    def __contains__(self, key: object) -> bool: ...
    def __getattr__(self, name: str) -> Any: ...

class _Beam(Record):
    half_power_width_deg: float | None
    first_null_deg: float | None
    first_minimum_deg: float | None
    first_minimum_db: float | None
    first_sidelobe_deg: float | None
    first_sidelobe_db: float | None
    first_sidelobe_cut_off: bool

class _ReflAccurate(Record):
    spill_over: float
    aperture_efficiency: float
    resulting_efficiency: float
    directivity_db: float
    beam: _Beam
    pattern_values: _Numbers

class _RectPlaneAccurate(Record):
    efficiency: float
    beam: _Beam
    pattern_values: _Numbers

class _RectPlane(Record):
    distribution: _Table
    pattern: _Table
    beam: _Beam
    accurate: _RectPlaneAccurate

class _RectAccurate(Record):
    efficiency: float
    in_phase_efficiency: float
    gain_dbi: float

class Result(Record):
    program: _Program
    inputs: Record
    flags: list[str]
    def to_json(self) -> str: ...
    def to_record(self) -> dict[str, float | str | None]: ...
    @overload
    def pattern_at(self, theta_deg: float, plane: Literal["e", "h"] | None = None) -> float: ...
    @overload
    def pattern_at(
        self, theta_deg: npt.ArrayLike, plane: Literal["e", "h"] | None = None
    ) -> npt.NDArray[np.float32]: ...
    @overload
    def accurate_pattern_at(
        self, theta_deg: float, plane: Literal["e", "h"] | None = None
    ) -> float: ...
    @overload
    def accurate_pattern_at(
        self, theta_deg: npt.ArrayLike, plane: Literal["e", "h"] | None = None
    ) -> npt.NDArray[np.float64]: ...
    def write_plots(
        self,
        directory: str | os.PathLike[str],
        format: _Format = "svg",
        number: int = 1,
        language: _Language | None = None,
    ) -> list[str]: ...

class _ReflResult(Result):
    half_angle_deg: float
    m_limit: float
    feed_table: _Table
    feed_samples: _Table
    aperture: _Table
    spill_over: float
    aperture_efficiency: float
    resulting_efficiency: float
    directivity: float
    directivity_db: float
    pattern: _Table
    beam: _Beam
    accurate: _ReflAccurate

class _RectResult(Result):
    e: _RectPlane
    h: _RectPlane
    efficiency: float
    in_phase_efficiency: float
    directivity_dbi: float
    gain_dbi: float
    accurate: _RectAccurate

class Results(list[Result]):
    def to_records(self) -> list[dict[str, float | str | None]]: ...
    def write_plots(
        self,
        directory: str | os.PathLike[str],
        format: _Format = "svg",
        language: _Language | None = None,
    ) -> list[str]: ...

def refl(
    *,
    r0_lambda: _Value = ...,
    r0_f: _Value = ...,
    blockage: _Value = ...,
    feed: _Value = ...,
    m: _Value = ...,
    feed_step: _Value = ...,
    feed_end: _Value = ...,
    feed_table: _Value = ...,
    step: _Value = ...,
) -> _ReflResult: ...
def rect(
    *,
    e_size: _Value = ...,
    e_kind: _Value = ...,
    e_delta: _Value = ...,
    e_m: _Value = ...,
    e_table: _Value = ...,
    e_phase: _Value = ...,
    e_step: _Value = ...,
    h_size: _Value = ...,
    h_kind: _Value = ...,
    h_delta: _Value = ...,
    h_m: _Value = ...,
    h_table: _Value = ...,
    h_phase: _Value = ...,
    h_step: _Value = ...,
) -> _RectResult: ...
def sweep(program: _Program, *, jobs: int = 0, **parameters: _Swept) -> Results: ...
def grid(start: _Number, stop: _Number, step: _Number) -> str: ...
def to_records(results: Iterable[Result]) -> list[dict[str, float | str | None]]: ...
def write_plots(
    results: Result | Iterable[Result],
    directory: str | os.PathLike[str],
    format: _Format = "svg",
    first: int = 1,
    language: _Language | None = None,
) -> list[str]: ...
def parameters(program: _Program) -> list[dict[str, Any]]: ...
