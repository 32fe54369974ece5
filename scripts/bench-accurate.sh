#!/usr/bin/env bash
# The speed of compute mode as ratios measured in this one run:
#  1. the accurate companion of the start-up REFL with its beam figures
#     (analysis_bench) against scipy.integrate.quad with brentq on the same
#     figures (target: at least 10 times faster); the same for one RECT plane;
#  2. a whole compute-mode REFL run (modes_bench: the program's figures and
#     pattern, the beam figures on its pattern function, the companion) and
#     the companion alone against a numpy script with a fixed 200-point
#     Gauss-Legendre rule (target for the whole run: within 2 times);
#  3. RECT's beam figures against its pattern (modes_bench);
#  4. the first output line of a sweep of 10^6 REFL runs (target: 50 ms),
#     and of the same sweep in CSV;
#  5. `refl --version` against a plain C++ program, as scripts/bench.sh
#     times it (target: 1.2 times).
# Python with SciPy (Debian's python3-scipy) is needed for 1 and 2; without
# it those ratios are left out. Not part of the tests.
# Usage: scripts/bench-accurate.sh [build directory]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
python=${PYTHON:-/usr/bin/python3}
runs=${RUNS:-200}
for target in analysis_bench modes_bench refl; do
  cmake --build "$build" -j4 --target "$target" >/dev/null
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Microseconds of one Google Benchmark case (its real time).
bench() {
  "$1" --benchmark_filter="^$2\$" --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$2\"" '$1 == name { print $3 }'
}
accurateRefl=$(bench "$build/analysis/analysis_bench" BM_AccurateReflWithBeam)
accurateRect=$(bench "$build/analysis/analysis_bench" BM_AccurateRectPlaneWithBeam/0)
wholeRefl=$(bench "$build/modes/modes_bench" BM_ReflWholeRun)
rectPattern=$(bench "$build/modes/modes_bench" BM_RectProgramWithPatterns)
rectBeam=$(bench "$build/modes/modes_bench" BM_RectProgramBeam)
echo "== C++ (us): REFL companion with beam $accurateRefl, RECT plane companion with beam" \
  "$accurateRect, whole REFL run $wholeRefl, RECT patterns $rectPattern, RECT beam figures" \
  "$rectBeam"
awk -v p="$rectPattern" -v b="$rectBeam" 'BEGIN {
  printf "RECT beam figures / its patterns: %.2f (target <= 1)\n", b / p }'

if "$python" -c 'import scipy, numpy' 2>/dev/null; then
  "$python" analysis/tests/scipy_bench.py >"$work/python"
  quad=$(awk '$1 == "refl_quad_with_beam" { print $2 }' "$work/python")
  gauss=$(awk '$1 == "refl_gauss_legendre" { print $2 }' "$work/python")
  rectQuad=$(awk '$1 == "rect_plane_quad_with_beam" { print $2 }' "$work/python")
  echo "== Python (us): quad with brentq $quad (RECT plane $rectQuad), Gauss-Legendre $gauss"
  awk -v q="$quad" -v a="$accurateRefl" -v rq="$rectQuad" -v ra="$accurateRect" \
    -v g="$gauss" -v w="$wholeRefl" 'BEGIN {
    printf "quad / companion: REFL %.1f, RECT plane %.1f (target >= 10)\n", q / a, rq / ra
    printf "whole REFL run / Gauss-Legendre: %.1f (target <= 2); companion alone / Gauss-Legendre: %.1f\n",
           w / g, a / g }'
else
  echo "== $python has no SciPy: the comparisons with quad and Gauss-Legendre are left out"
fi

# The first line of a sweep of 10^6 runs, best of five; in CSV the header
# waits until every point is known to be in its bounds or one is not.
firstLine() {
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$build/refl/refl" --compute "$@" --set r0_lambda=1:500:0.0005 2>/dev/null | head -c 1 >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
  done | sort -n | head -1
}
first=$(firstLine)
echo "first line of a 10^6-run sweep: $((first / 1000)) ms (target <= 50)"
first=$(firstLine --format csv)
echo "the same in CSV: $((first / 1000)) ms"

# The start: refl --version against the plain C++ program that
# scripts/bench.sh times it against (hello world with iostream), by the
# same timer (scripts/start-times.py).
cmake --build "$build" -j4 --target plain_program >/dev/null
scripts/start-times.py "$runs" "$build/platform/plain_program" "$build/refl/refl"
