#!/usr/bin/env bash
# Benchmarks of REFL:
#  1. refl_bench (Google Benchmark): a whole default pattern run of 21
#     points; the target is at least 800 runs a second.
#  2. A whole scripted default road with printing (the key script
#     refl/tests/scenarios/default_road.keys) timed against `refl --version`,
#     both measured in this same run; the target is a ratio of at most 5.
# Usage: scripts/bench-refl.sh [build directory]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-200}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target refl >/dev/null
cmake --build "$build" -j"$(nproc)" --target refl_bench >/dev/null 2>&1 || true

refl="$build/refl/refl"
keys=refl/tests/scenarios/default_road.keys
printer=$(mktemp)
trap 'rm -f "$printer"' EXIT

echo "== pattern run (refl_bench)"
if [[ -x "$build/refl/refl_bench" ]]; then
  "$build/refl/refl_bench" --benchmark_min_time=1
else
  echo "refl_bench not built (Google Benchmark not found)"
fi

echo
echo "== scripted default road with printing versus refl --version"
road() { "$refl" --printer "$printer" <"$keys" >/dev/null; }
version() { "$refl" --version >/dev/null; }
# The road must end at the farewell.
road

if command -v hyperfine >/dev/null 2>&1; then
  json=$(mktemp)
  hyperfine -N --warmup 5 --runs "$runs" --export-json "$json" \
    "sh -c '$refl --version >/dev/null'" \
    "sh -c '$refl --printer $printer <$keys >/dev/null'"
  python3 - "$json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
v, d = r[0]["mean"], r[1]["mean"]
print(f"version {v*1e3:.3f} ms, default road {d*1e3:.3f} ms, ratio {d/v:.2f} (target <= 5)")
PY
  rm -f "$json"
else
  measure() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@"; done
    end=$(date +%s%N)
    echo $(((end - start) / runs))
  }
  version
  v=$(measure version)
  d=$(measure road)
  awk -v v="$v" -v d="$d" -v n="$runs" 'BEGIN {
    printf "%d runs each: version %.3f ms, default road %.3f ms, ratio %.2f (target <= 5)\n",
           n, v / 1e6, d / 1e6, d / v }'
fi
