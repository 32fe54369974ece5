#!/usr/bin/env bash
# Times the README's worked trade study: the efficiency sweep with its plots
# and the best M with its plots, each run COUNT times in a fresh folder, and
# prints each one's median and range beside the time the README gives, with
# the machine's load (other work on the cores lengthens the times).
# Usage: scripts/bench-trade.sh [BUILD_DIR [COUNT]]   (build, 5)
set -euo pipefail
build=${1:-build}
count=${2:-5}
refl=$(realpath "$build/refl/refl")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The commands as the README writes them, the README's time after each.
study=(--compute --format csv --set feed=1 --set m=2:12:2
  --set r0_f=0.4:2:0.1 --set r0_lambda=10 --plot study --plot-format png)
best=(--compute --set feed=1:2:1 --set r0_f=0.4:2:0.1
  --maximize resulting_efficiency --over m --plot best --plot-format png)
studyDocumented="0.7 to 1.4 s"
bestDocumented="0.3 to 0.4 s"

# Seconds of each of COUNT runs of refl with the given arguments, one a line.
times() {
  local output=$1 start end
  shift
  for ((i = 0; i < count; ++i)); do
    rm -rf "${work:?}"/*
    start=$(date +%s.%N)
    (cd "$work" && "$refl" "$@" >"$output")
    end=$(date +%s.%N)
    echo "$start $end"
  done
}

report() {
  python3 -c '
import statistics, sys
name, documented = sys.argv[1], sys.argv[2]
seconds = sorted(float(e) - float(s) for s, e in (l.split() for l in sys.stdin))
print(f"{name}: median {statistics.median(seconds):.2f} s "
      f"(from {seconds[0]:.2f} to {seconds[-1]:.2f} s in {len(seconds)} runs); "
      f"the README: {documented}")' "$1" "$2"
}

echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
times study.csv "${study[@]}" | report "efficiency against R0/F" "$studyDocumented"
times best.json "${best[@]}" | report "best M against R0/F" "$bestDocumented"
