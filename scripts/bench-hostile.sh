#!/usr/bin/env bash
# Hostile key input: the time and the peak memory (GNU time) of a scripted
# run on 10^6 and 10^7 bytes of each kind of key stream. Both must grow no
# faster than the input, and the memory must stay flat.
#   digits      "1" over and over at the first prompt
#   escapes     Left, Ctrl+Right and Insert sequences over and over
#   endless     "ESC [" and then parameter bytes only, a sequence that
#               never ends (it is cut at 32 bytes)
#   bad-utf8    malformed UTF-8 (stray continuation and lead bytes)
#   enters      empty lines: every prompt takes its offered value
# Usage: scripts/bench-hostile.sh [PROGRAM]   (default build/refl/refl)
# SIZES overrides the sizes ("1000000 10000000").
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/refl/refl}
sizes=${SIZES:-"1000000 10000000"}
[[ -x /usr/bin/time ]] || { echo "GNU time is needed (scripts/install-deps.sh)" >&2; exit 2; }
[[ -x $binary ]] || { echo "no program at $binary (build it first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The key stream of one kind, `size` bytes, on standard output.
keys() {
  python3 - "$1" "$2" <<'PY'
import sys
kind, size = sys.argv[1], int(sys.argv[2])
head, unit = {
    "digits": (b"", b"1"),
    "escapes": (b"", b"\x1b[D\x1b[1;5C\x1b[2~"),
    "endless": (b"\x1b[", b"1"),
    "bad-utf8": (b"", b"\xff\x80\xc0\xe0\x80"),
    "enters": (b"", b"\n"),
}[kind]
body = size - len(head)
sys.stdout.buffer.write(head + unit * (body // len(unit)) + unit[: body % len(unit)])
PY
}

printf '| keys | bytes | seconds | peak memory (KB) | status |\n'
printf '|---|---:|---:|---:|---:|\n'
for kind in digits escapes endless bad-utf8 enters; do
  for size in $sizes; do
    keys "$kind" "$size" >"$work/keys"
    rm -f "$work/printer.prn"
    /usr/bin/time -o "$work/time" -f '%e %M %x' \
      "$binary" --printer "$work/printer.prn" <"$work/keys" >/dev/null 2>&1 || true
    # GNU time writes a line of its own before the figures after a failure.
    read -r seconds peak status < <(tail -n 1 "$work/time")
    printf '| %s | %s | %s | %s | %s |\n' "$kind" "$size" "$seconds" "$peak" "$status"
  done
done
