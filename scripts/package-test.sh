#!/usr/bin/env bash
# The Debian package from a build directory: `cpack -G DEB`, lintian with no
# errors, then (as root) installed with apt-get into this machine, each
# program's --version, a scripted default road of refl and of antenna from
# the installed paths, `man -w refl`, and removed again.
#   scripts/package-test.sh [build directory]   (default: build)
set -euo pipefail
usage() { echo "usage: scripts/package-test.sh [build directory]" >&2; exit 2; }
(($# <= 1)) || usage
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)

echo "== package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/antenna-calculations_*.deb | head -n 1)
dpkg-deb --field "$deb" Package Version Depends
echo "-- lintian $(basename "$deb")"
lintian --fail-on error --tag-display-limit 0 "$deb"

if [[ $(id -u) -ne 0 ]]; then
  echo "-- not root: the package is not installed here (skipped)"
  exit 0
fi
work=$(mktemp -d)
cleanup() {
  apt-get remove -y -q antenna-calculations >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; exit 1; }
for program in refl rect antenna; do
  [[ $(command -v $program) == /usr/bin/$program ]] ||
    { echo "package-test: $program is not at /usr/bin" >&2; exit 1; }
  /usr/bin/$program --version
done
keys=$repo/refl/tests/scenarios/default_road.keys
expected=$repo/refl/tests/scenarios/default_road.transcript
(cd "$work" && /usr/bin/refl --printer report.prn <"$keys" >refl.out)
cmp "$expected" "$work/refl.out"
# The same road chosen from the contents: the transcript holds it whole.
(cd "$work" && { printf '1\n'; cat "$keys"; printf '3\n'; } |
  /usr/bin/antenna --printer report2.prn >antenna.out)
grep -qF "$(sed -n 20p "$expected")" "$work/antenna.out"
cmp "$work/report.prn" "$work/report2.prn"
man -w refl
man -w antenna >/dev/null
apt-get remove -y -q antenna-calculations >/dev/null
[[ ! -e /usr/bin/refl ]] || { echo "package-test: refl left after removal" >&2; exit 1; }
echo "-- installed, run from /usr/bin and removed"
