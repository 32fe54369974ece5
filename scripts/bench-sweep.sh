#!/usr/bin/env bash
# Times one sweep of compute mode with --jobs 1 and with every core, and
# prints the runs a second per core and the speed-up.
# Usage: scripts/bench-sweep.sh [BUILD_DIR]
#   the two sweeps of the README's figures, 10,000 runs each: REFL over
#   r0_lambda 1..100 and r0_f 0.1..1.09 (patterns, beam figures and the
#   accurate companion), RECT over e.size 1..100 and h.phase 0..990;
#   BUILD_DIR defaults to build
# Usage: scripts/bench-sweep.sh PROGRAM --set ... [--set ...]
#   one sweep of PROGRAM (a path such as build/refl/refl)
# JOBS overrides "every core" (default: nproc); FORMAT is json or csv.
set -euo pipefail
if [[ $# -le 1 && ! -f ${1:-} ]]; then
  build=${1:-build}
  here=$(dirname "$0")
  echo "REFL"
  "$here/bench-sweep.sh" "$build/refl/refl" --set r0_lambda=1:100:1 --set r0_f=0.1:1.09:0.01
  echo "RECT"
  "$here/bench-sweep.sh" "$build/rect/rect" --set e.size=1:100:1 --set h.phase=0:990:10
  exit 0
fi
program=$1
shift
cores=${JOBS:-$(nproc)}
format=${FORMAT:-json}
output=$(mktemp)
trap 'rm -f "$output"' EXIT

# Seconds of one whole sweep with N jobs; its run count from the output.
sweep() {
  local jobs=$1 start end
  start=$(date +%s.%N)
  "$program" --compute --format "$format" --jobs "$jobs" "${@:2}" >"$output"
  end=$(date +%s.%N)
  echo "$start $end"
}

lines() {
  local count
  count=$(wc -l <"$output")
  [[ $format == csv ]] && count=$((count - 1))
  echo "$count"
}

read -r s1 e1 < <(sweep 1 "$@")
runs=$(lines)
read -r sn en < <(sweep "$cores" "$@")
if [[ $(lines) != "$runs" ]]; then
  echo "bench-sweep: $cores jobs wrote $(lines) runs, one job $runs" >&2
  exit 1
fi
python3 - "$runs" "$cores" "$s1" "$e1" "$sn" "$en" <<'PY'
import sys
runs, cores = int(sys.argv[1]), int(sys.argv[2])
one = float(sys.argv[4]) - float(sys.argv[3])
every = float(sys.argv[6]) - float(sys.argv[5])
print(f"{runs} runs")
print(f"--jobs 1: {one:.3f} s, {runs / one:.1f} runs/s")
print(f"--jobs {cores}: {every:.3f} s, {runs / every:.1f} runs/s, "
      f"{runs / every / cores:.1f} runs/s per core")
speedup = one / every
print(f"speed-up {speedup:.2f} on {cores} cores "
      f"({speedup / cores:.2f} of the core count; target at least 0.7)")
PY
