#!/usr/bin/env bash
# The Python module's speed against compute mode's (python/bench/bench.py):
# a sweep through ac.sweep() against the same sweep of compute mode (target
# at most 1.1), and one ac.refl() call against the run itself (at most 1.2).
# Usage: scripts/bench-python.sh [build directory]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" -j"$(nproc)" --target refl rect _native python_package python_run_timer \
  >/dev/null
exec /usr/bin/python3 python/bench/bench.py "$build"
