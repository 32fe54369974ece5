"""The module's speed against compute mode's, as ratios measured in one run.

1. A sweep through ac.sweep() against the same sweep of compute mode
   (`PROGRAM --compute`, every core, its JSON lines into a file): target at
   most 1.1.
2. One ac.refl() / ac.rect() call against the run itself, the same seam
   function timed without Python (python_run_timer): target at most 1.2;
   and the call with its whole JSON object read (to_dict()), beside it.

Each time is the least of ROUNDS alternating rounds (the machine is shared).
    python3 bench.py BUILD_DIRECTORY
"""

import os
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
sys.path.insert(0, os.path.join(build, "python"))
import antenna_calculations as ac  # noqa: E402

ROUNDS = int(os.environ.get("ROUNDS", "3"))
SWEEPS = [
    ("refl", {"r0_lambda": "1:100:1", "r0_f": "0.1:1.05:0.05"}),
    ("rect", {"e_size": "1:100:1", "h_phase": "0:190:10"}),
]
CALLS = [("refl", {}), ("refl", {"r0_lambda": 40, "feed": 2, "m": 2}), ("rect", {"h_phase": 90})]


def sets(program, parameters):
    out = []
    for keyword, value in parameters.items():
        name = keyword.replace("_", ".", 1) if program == "rect" else keyword
        out += ["--set", f"{name}={value}"]
    return out


def least(measure):
    return min(measure() for _ in range(ROUNDS))


def compute_mode(program, parameters):
    binary = os.path.join(build, program, program)
    with tempfile.TemporaryFile() as out:
        start = time.perf_counter()
        subprocess.run([binary, "--compute", *sets(program, parameters)], stdout=out, check=True)
        return time.perf_counter() - start


def module_sweep(program, parameters):
    start = time.perf_counter()
    runs = ac.sweep(program, **parameters)
    spent = time.perf_counter() - start
    assert len(runs) > 1000
    return spent


def module_call(program, parameters, repeats, read=False):
    call = getattr(ac, program)
    call(**parameters)
    start = time.perf_counter()
    for _ in range(repeats):
        result = call(**parameters)
        if read:
            result.to_dict()
    return (time.perf_counter() - start) / repeats


def run_itself(program, parameters, repeats):
    timer = os.path.join(build, "python", "python_run_timer")
    texts = [s for s in sets(program, parameters) if s != "--set"]
    done = subprocess.run([timer, program, str(repeats), *texts], capture_output=True,
                          text=True, check=True)
    return float(done.stdout)


def main():
    worst = {"sweep": 0.0, "call": 0.0}
    for program, parameters in SWEEPS:
        cli, py = [], []
        for _ in range(ROUNDS):
            cli.append(compute_mode(program, parameters))
            py.append(module_sweep(program, parameters))
        count = len(ac.sweep(program, **parameters))
        ratio = min(py) / min(cli)
        worst["sweep"] = max(worst["sweep"], ratio)
        print(f"{program} sweep of {count} runs on {os.cpu_count()} cores: compute mode "
              f"{min(cli):.3f} s, ac.sweep {min(py):.3f} s, ratio {ratio:.3f} (at most 1.1)")
    for program, parameters in CALLS:
        repeats = 200 if program == "refl" else 400
        itself = least(lambda: run_itself(program, parameters, repeats))
        call = least(lambda: module_call(program, parameters, repeats))
        read = least(lambda: module_call(program, parameters, repeats, read=True))
        ratio = call / itself
        worst["call"] = max(worst["call"], ratio)
        print(f"ac.{program}({', '.join(f'{k}={v!r}' for k, v in parameters.items())}): "
              f"the run {itself * 1e3:.3f} ms, the call {call * 1e3:.3f} ms, "
              f"ratio {ratio:.3f} (at most 1.2); with to_dict() {read / itself:.3f}")
    ok = worst["sweep"] <= 1.1 and worst["call"] <= 1.2
    print("within the targets" if ok else "OVER A TARGET")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
