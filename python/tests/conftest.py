"""What the module's tests share: the built programs' compute mode."""

import json
import os
import subprocess

import pytest

BINARIES = {"refl": os.environ.get("REFL_BINARY"), "rect": os.environ.get("RECT_BINARY")}


def option_name(program, keyword):
    """compute mode's name of a keyword argument (RECT's e_size: e.size)."""
    return keyword.replace("_", ".", 1) if program == "rect" else keyword


def sets_of(program, parameters):
    """--set arguments giving compute mode the same values as the keywords."""
    arguments = []
    for keyword, value in parameters.items():
        text = repr(value) if isinstance(value, float) else str(value)
        arguments += ["--set", f"{option_name(program, keyword)}={text}"]
    return arguments


def compute(program, arguments, *, expect=0):
    """compute mode's run: (standard output, standard error)."""
    binary = BINARIES[program]
    if not binary:
        pytest.skip("REFL_BINARY and RECT_BINARY name the built programs")
    done = subprocess.run(
        [binary, "--compute", *arguments], capture_output=True, text=True, check=False
    )
    assert done.returncode == expect, done.stderr
    return done.stdout, done.stderr


def compute_objects(program, parameters):
    out, _ = compute(program, sets_of(program, parameters))
    return [json.loads(line) for line in out.splitlines()]


@pytest.fixture
def table_file(tmp_path):
    """A file of values, one a line, as compute mode's table parameters read."""

    def write(values, name="table.txt"):
        path = tmp_path / name
        path.write_text("".join(f"{v}\n" for v in values))
        return str(path)

    return write
