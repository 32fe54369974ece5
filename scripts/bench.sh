#!/usr/bin/env bash
# Benchmarks of one program:
#  1. its Google Benchmark target: refl_bench, a whole default pattern run of
#     21 points (target: at least 800 runs a second); rect_bench, the whole
#     default pattern of one plane, 21 points (target: at least 10,000).
#  2. A whole scripted default road with the printed report (the key script
#     PROGRAM/tests/scenarios/default_road.keys) timed against
#     `PROGRAM --version`, both measured in this same run; the target is a
#     ratio of at most 5.
#  3. refl only: the same road printing into a PDF report (its two sheets
#     and the plot page of the variant printed) against the road printing
#     the printer's own bytes; the cost of the document, the difference of
#     the two, is at most 3 times the whole road without it.
#  4. `--version` of refl, rect and antenna against a plain C++ program
#     (target: at most 1.2 times).
# Usage: scripts/bench.sh refl|rect [build directory]
# Without a directory the benchmarks have a Release build of their own in
# build-bench (made or brought up to date here); a directory given is taken
# as it is configured, so that a developer's build keeps its type.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: scripts/bench.sh refl|rect [build directory]" >&2; exit 2; }
(($# >= 1 && $# <= 2)) || usage
program=$1
case "$program" in refl | rect) ;; *) usage ;; esac
build=${2:-build-bench}
runs=${RUNS:-200}

if (($# == 1)); then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
elif [[ ! -f $build/CMakeCache.txt ]]; then
  echo "bench.sh: $build is not a configured build directory" >&2
  exit 2
fi
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
[[ $type == Release ]] || echo "bench.sh: note: $build is a ${type:-untyped} build, not Release"
cmake --build "$build" -j"$(nproc)" --target "$program" >/dev/null
# Without Google Benchmark the target does not exist; a target that exists
# and fails to build is an error, and no stale binary is timed.
rm -f "$build/$program/${program}_bench"
# (The list is read whole: grep -q would end the pipe early, and with
# pipefail the build tool's SIGPIPE would read as "no such target".)
targets=$(cmake --build "$build" --target help)
if [[ $targets == *"${program}_bench"* ]]; then
  cmake --build "$build" -j"$(nproc)" --target "${program}_bench" >/dev/null
fi

binary="$build/$program/$program"
keys=$program/tests/scenarios/default_road.keys
printer=$(mktemp)
report=$(mktemp --suffix=.pdf)
trap 'rm -f "$printer" "$report"' EXIT

echo "== pattern computation (${program}_bench)"
if [[ -x "$build/$program/${program}_bench" ]]; then
  "$build/$program/${program}_bench" --benchmark_min_time=1
else
  echo "${program}_bench not built (Google Benchmark not found)"
fi

echo
echo "== scripted default road with the report versus $program --version"
road() { "$binary" --printer "$printer" <"$keys" >/dev/null; }
version() { "$binary" --version >/dev/null; }
# The road must end at the farewell.
road

if command -v hyperfine >/dev/null 2>&1; then
  json=$(mktemp)
  hyperfine -N --warmup 5 --runs "$runs" --export-json "$json" \
    "sh -c '$binary --version >/dev/null'" \
    "sh -c '$binary --printer $printer <$keys >/dev/null'"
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

if [[ $program == refl ]]; then
  echo
  echo "== the default road with a PDF report versus the printer's own bytes"
  measureRoad() {
    local destination=$1 start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$binary" --printer "$destination" <"$keys" >/dev/null; done
    end=$(date +%s%N)
    echo $(((end - start) / runs))
  }
  "$binary" --printer "$report" <"$keys" >/dev/null
  plain=$(measureRoad "$printer")
  pdf=$(measureRoad "$report")
  awk -v p="$plain" -v d="$pdf" -v n="$runs" 'BEGIN {
    printf "%d runs each: road %.3f ms, road with the PDF report %.3f ms, the report costs %.2f times the road (target <= 3)\n",
           n, p / 1e6, d / 1e6, (d - p) / p }'
fi

# The start of the programs: `--version` of refl, rect and antenna against
# a plain C++ program (hello world with iostream, built here with the same
# compiler and flags), the runs alternating; target: at most 1.2 times.
echo
echo "== --version against a plain C++ program"
if [[ $targets != *plain_program* ]]; then
  echo "plain_program not built (a build without BUILD_TESTING)"
else
  cmake --build "$build" -j"$(nproc)" --target refl rect antenna plain_program >/dev/null
  scripts/start-times.py "$runs" "$build/platform/plain_program" "$build"/{refl/refl,rect/rect,antenna/antenna}
fi
