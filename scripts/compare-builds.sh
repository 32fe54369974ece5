#!/usr/bin/env bash
# Compares two builds of both programs byte for byte: the transcript, the
# printer bytes, the standard error and the exit status of each run.
#   scripts/compare-builds.sh OLD NEW [COUNT]
# OLD and NEW are build directories (holding refl/refl and rect/rect) or
# directories holding the two binaries. COUNT key scripts per program
# (default 10000) come from the property test's generator with its seed
# (ROBUSTNESS_SEED, default 20261222), printing allowed, each followed by
# the default printed report, so that most runs reach the printer.
# Every run that writes to the printer is repeated with printer faults
# injected by a preloaded shim: the printer cannot be opened, the first
# write fails (a full disk), the last write fails, and, for the first
# EXHAUSTIVE scripts (default 200) and the default road, every write in
# turn fails. FAULTED (default: all) limits the injected faults to the
# first FAULTED scripts (the web build under node starts slowly). Prints
# the counts; the status is 1 when anything differed.
# PARTS (default "out err prn rc") names what is compared: leave err out
# when OLD predates a change of the standard error (the refused-answer
# reports).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
old=${1:?usage: scripts/compare-builds.sh OLD NEW [COUNT]}
new=${2:?usage: scripts/compare-builds.sh OLD NEW [COUNT]}
count=${3:-10000}
seed=${ROBUSTNESS_SEED:-20261222}
exhaustive=${EXHAUSTIVE:-200}
faulted=${FAULTED:-$count}
jobs=${JOBS:-6}
parts=${PARTS:-out err prn rc}

binary() {
  if [[ -x $1/$2/$2 ]]; then echo "$(cd "$1/$2" && pwd)/$2"
  elif [[ -x $1/$2 ]]; then echo "$(cd "$1" && pwd)/$2"
  else echo "no $2 binary in $1" >&2; exit 2; fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/shim.so" "$root/scripts/compare/printer_fault_shim.c" -ldl
c++ -std=c++20 -O2 -I"$root" -o "$work/key_script_tool" \
  "$root/tests/robustness/key_script_tool.cpp"

# One run: SIDE KEYS CASE [environment...]; leaves SIDE.out .err .prn .rc.
# Each side runs in a directory of its own with the same printer name, so
# that the messages naming the printer are the same.
run() {
  local side=$1 keys=$2 dir=$3
  shift 3
  mkdir -p "$dir/$side"
  rm -f "$dir/$side/printer.prn"
  local status=0
  (cd "$dir/$side" &&
    env SHIM_PRINTER="$dir/$side/printer.prn" SHIM_COUNT_FILE="$dir/$side.count" \
      LD_PRELOAD="$work/shim.so" "$@" "${bins[$side]}" --printer printer.prn <"$keys" \
      >"$dir/$side.out" 2>"$dir/$side.err") || status=$?
  echo "$status" >"$dir/$side.rc"
  touch "$dir/$side/printer.prn"
  mv "$dir/$side/printer.prn" "$dir/$side.prn"
}

# Runs both sides with the same injection; prints "same" or "DIFF ...".
both() {
  local keys=$1 dir=$2 label=$3
  shift 3
  run old "$keys" "$dir" "$@"
  run new "$keys" "$dir" "$@"
  local part
  for part in $parts; do
    if ! cmp -s "$dir/old.$part" "$dir/new.$part"; then
      echo "DIFF $keys $label $part"
      return
    fi
  done
  echo "same $label"
}

# All runs of one script.
one() {
  local keys=$1 index=$2
  local dir
  dir=$(mktemp -d "$work/run.XXXXXX")
  both "$keys" "$dir" good
  local writes
  writes=$(cat "$dir/new.count" 2>/dev/null || echo 0)
  if ((writes > 0 && index < faulted)); then
    both "$keys" "$dir" open-unavailable SHIM_OPEN_ERRNO=2
    both "$keys" "$dir" full SHIM_FAIL_WRITE=1 SHIM_WRITE_ERRNO=28
    both "$keys" "$dir" last-io SHIM_FAIL_WRITE="$writes" SHIM_WRITE_ERRNO=5
    if ((index < exhaustive)); then
      # EAGAIN is left out: a printer that takes nothing is waited for (and
      # only then a fault), which the printer tests time on their own.
      local k errnos=(5 28 32) # EIO ENOSPC EPIPE
      for ((k = 2; k < writes; k++)); do
        both "$keys" "$dir" "write-$k" SHIM_FAIL_WRITE="$k" SHIM_WRITE_ERRNO="${errnos[k % 3]}"
      done
    fi
  fi
  rm -rf "$dir"
}

status=0
for program in refl rect; do
  declare -A bins=([old]=$(binary "$old" $program) [new]=$(binary "$new" $program))
  scripts="$work/$program"
  mkdir -p "$scripts"
  "$work/key_script_tool" $program "$seed" "$count" "$scripts"
  road="$root/$program/tests/scenarios/default_road.keys"
  report=$([[ $program == refl ]] && printf '\n%.0s' {1..10} && printf '4\n\n\n5\n' ||
    printf '\n%.0s' {1..15} && printf '2\n\n\n3\n')
  # Each generated script continues with the default report.
  for f in "$scripts"/*.keys; do printf '%s' "$report" >>"$f"; done
  export -f run both one
  export work exhaustive faulted parts
  export BINS_OLD=${bins[old]} BINS_NEW=${bins[new]}
  results="$work/$program.results"
  {
    echo "$road -1"
    i=0
    for f in "$scripts"/*.keys; do
      echo "$f $i"
      i=$((i + 1))
    done
  } | xargs -P "$jobs" -L 1 bash -c \
    'declare -A bins=([old]=$BINS_OLD [new]=$BINS_NEW); index=$2; ((index < 0)) && index=0; one "$1" "$index"' _ \
    >"$results"
  runs=$(wc -l <"$results")
  faults=$(grep -vc ' good$' "$results" || true)
  diffs=$(grep -c '^DIFF' "$results" || true)
  echo "$program: $((count + 1)) scripts, $runs compared runs ($faults with printer faults), $diffs differed"
  if ((diffs > 0)); then
    # The first five; sed reads to the end, so no writer is cut off.
    grep '^DIFF' "$results" | sed -n 1,5p
    status=1
  fi
  unset bins
done
exit $status
