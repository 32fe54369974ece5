#!/usr/bin/env bash
# Builds the programs (in the repository's build/) and starts one of them;
# without a program name, the library's table of contents (antenna):
#   scripts/run.sh [antenna|refl|rect] [options of the program]
# The caller's directory stays the current one, so relative paths given to
# --printer, --export and --plot land where the caller stands.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() { echo "usage: scripts/run.sh [antenna|refl|rect] [options of the program]" >&2; exit 2; }

program=antenna
case ${1:-} in
  antenna | refl | rect) program=$1 && shift ;;
  "" | -*) ;;
  *) usage ;;
esac

"$repo/scripts/install-deps.sh" build
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Only the programs when the test packages are not there (scripts/test.sh
# installs them and builds the tests in the same directory).
testing=()
dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q "install ok installed" ||
  testing=(-DBUILD_TESTING=OFF)
# The build says how far it has come on standard error, on one line; its
# whole output is kept for a failure.
progress() {
  local line shown=""
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ -t 2 && $line =~ ^\[\ *([0-9]+)%\] && ${BASH_REMATCH[1]} != "$shown" ]]; then
      shown=${BASH_REMATCH[1]}
      printf '\rrun.sh: building the programs in build/ ... %s%%' "$shown" >&2
    fi
  done
  [[ -z $shown ]] || printf '\n' >&2
}
echo "run.sh: building the programs in build/ (the first build takes about a minute)" >&2
if ! { cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" &&
  cmake --build "$repo/build" -j"$(nproc)" --target antenna refl rect; } 2>&1 | progress; then
  cat "$log" >&2
  echo "run.sh: the build failed" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
exec "$repo/build/$program/$program" "$@"
