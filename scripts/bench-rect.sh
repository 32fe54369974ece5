#!/usr/bin/env bash
# Benchmarks of RECT:
#  1. rect_bench (Google Benchmark): the whole default pattern of one plane
#     (21 points); the target is at least 10,000 runs a second.
#  2. A whole scripted default road with the printed report (the key script
#     rect/tests/scenarios/default_road.keys) timed against `rect --version`,
#     both measured in this same run; the target is a ratio of at most 5.
# Usage: scripts/bench-rect.sh [build directory]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-200}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target rect >/dev/null
cmake --build "$build" -j"$(nproc)" --target rect_bench >/dev/null 2>&1 || true

rect="$build/rect/rect"
keys=rect/tests/scenarios/default_road.keys
printer=$(mktemp)
trap 'rm -f "$printer"' EXIT

echo "== pattern of one plane (rect_bench)"
if [[ -x "$build/rect/rect_bench" ]]; then
  "$build/rect/rect_bench" --benchmark_min_time=1
else
  echo "rect_bench not built (Google Benchmark not found)"
fi

echo
echo "== scripted default road with the report versus rect --version"
road() { "$rect" --printer "$printer" <"$keys" >/dev/null; }
version() { "$rect" --version >/dev/null; }
# The road must end at the farewell.
road

if command -v hyperfine >/dev/null 2>&1; then
  json=$(mktemp)
  hyperfine -N --warmup 5 --runs "$runs" --export-json "$json" \
    "$rect --version" \
    "sh -c '$rect --printer $printer <$keys >/dev/null'"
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
