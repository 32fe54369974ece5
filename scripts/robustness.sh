#!/usr/bin/env bash
# The second pass of the tests: every test again, built with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails), then
# each libFuzzer target for a bounded time from its seed corpus.
#   scripts/robustness.sh [sanitize|fuzz]   (both when no argument)
# FUZZ_SECONDS sets the time of each fuzz target (60 by default). An input
# that makes a target fail is copied to fuzz/regressions/<target>/, where
# it is replayed as a test from then on: commit it with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: scripts/robustness.sh [sanitize|fuzz]" >&2; exit 2; }
(($# <= 1)) || usage
what=${1:-all}
case $what in all | sanitize | fuzz) ;; *) usage ;; esac
jobs=$(nproc)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

if [[ $what == all || $what == sanitize ]]; then
  echo "== every test with AddressSanitizer and UndefinedBehaviorSanitizer"
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANTENNA_SANITIZE=ON \
    -DANTENNA_BENCHMARKS=OFF -DANTENNA_WERROR=ON
  cmake --build build-sanitize -j"$jobs"
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi

if [[ $what == all || $what == fuzz ]]; then
  echo "== fuzz targets, ${FUZZ_SECONDS:=60} s each"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DANTENNA_FUZZ=ON -DANTENNA_BENCHMARKS=OFF
  cmake --build build-fuzz -j"$jobs" --target fuzz_all
  # Every input that ever failed, once each.
  for regressions in fuzz/regressions/*/; do
    [[ -d $regressions ]] || continue
    target=$(basename "$regressions")
    inputs=("$regressions"*)
    [[ -e ${inputs[0]} ]] || continue
    echo "-- replaying ${#inputs[@]} regression inputs of $target"
    "build-fuzz/fuzz/$target" -runs=1 "${inputs[@]}"
  done
  status=0
  pids=()
  targets=(key_prompt_fuzz key_decoder_fuzz using_format_fuzz refl_fuzz rect_fuzz printer_port_fuzz
    table_file_fuzz compute_settings_fuzz)
  for target in "${targets[@]}"; do
    work=build-fuzz/run/$target
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/artifacts"
    # The key decoder alone is fed long inputs: endless sequences.
    extra=()
    [[ $target == key_decoder_fuzz ]] && extra=(-max_len=200000)
    # A run past 5 s for one input is a hang; the settings parser walks every
    # point of a sweep of up to 10^6 points, which takes longer than that in
    # an instrumented build.
    timeout=5
    [[ $target == compute_settings_fuzz ]] && timeout=60
    # New inputs go to the scratch corpus; the seeds in the repository stay
    # as they are.
    "build-fuzz/fuzz/$target" "${extra[@]}" -max_total_time="$FUZZ_SECONDS" -timeout="$timeout" \
      -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
      "$work/corpus" "fuzz/corpus/$target" >"$work/log" 2>&1 &
    pids+=($!)
  done
  for i in "${!targets[@]}"; do
    target=${targets[$i]}
    work=build-fuzz/run/$target
    if wait "${pids[$i]}"; then
      echo "-- $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" |
        grep -o '[0-9]*$') inputs, no failure"
    else
      status=1
      echo "-- $target FAILED; the end of its log:"
      tail -n 40 "$work/log"
      mkdir -p "fuzz/regressions/$target"
      for artifact in "$work"/artifacts/*; do
        [[ -e $artifact ]] || continue
        cp "$artifact" "fuzz/regressions/$target/"
        echo "   kept as fuzz/regressions/$target/$(basename "$artifact")"
      done
    fi
  done
  exit "$status"
fi
