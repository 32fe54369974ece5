#!/usr/bin/env bash
# The Debian package from a build directory: `cpack -G DEB`, lintian with no
# errors, then (as root) installed with apt-get into this machine, each
# program's --version, a scripted default road of refl and of antenna from
# the installed paths, `man -w refl`, PNG and PDF plots and a PDF report
# drawn by the installed module (and --version without it), and removed
# again. A build with the Python module also makes
# python3-antenna-calculations: linted, installed beside it, imported by the
# system's Python 3, a PNG plot drawn, and removed.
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
python_deb=$(ls -t "$build"/python3-antenna-calculations_*.deb 2>/dev/null | head -n 1 || true)
if [[ -n $python_deb ]]; then
  dpkg-deb --field "$python_deb" Package Version Depends
  echo "-- lintian $(basename "$python_deb")"
  lintian --fail-on error --tag-display-limit 0 "$python_deb"
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "-- not root: the package is not installed here (skipped)"
  exit 0
fi
work=$(mktemp -d)
cleanup() {
  apt-get remove -y -q antenna-calculations python3-antenna-calculations >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q --no-install-recommends "$deb" ${python_deb:+"$python_deb"} >"$work/apt.log" 2>&1 ||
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
# PNG and PDF are drawn by the module in the package's private directory,
# loaded only then: --version has no cairo among its libraries.
module=$(dpkg -L antenna-calculations | grep '/antenna-calculations/pictures-cairo\.so$')
libraries=$(LD_DEBUG=libs /usr/bin/refl --version 2>&1 >/dev/null)
[[ $libraries != *libcairo* ]] || { echo "package-test: refl --version loads cairo" >&2; exit 1; }
(cd "$work" && /usr/bin/refl --compute --plot plots --plot-format png >/dev/null &&
  /usr/bin/rect --compute --plot plots --plot-format pdf >/dev/null &&
  /usr/bin/refl --printer drawn.pdf <"$keys" >/dev/null)
[[ $(head -c 4 "$work/plots/refl-1-pattern.png") == $'\x89PNG' &&
  $(head -c 5 "$work/plots/rect-1-pattern.pdf") == %PDF- && $(head -c 5 "$work/drawn.pdf") == %PDF- ]] ||
  { echo "package-test: the installed programs drew no PNG or PDF" >&2; exit 1; }
echo "-- PNG and PDF drawn by $module"
if [[ -n $python_deb ]]; then
  # The installed module, away from the build tree, gives compute mode's
  # object of the installed refl.
  (cd "$work" && /usr/bin/refl --compute --set r0_f=0.9 >compute.json)
  (cd "$work" && /usr/bin/python3 -I -c '
import json, antenna_calculations as ac
assert ac.__file__.startswith("/usr/lib/python3/dist-packages/"), ac.__file__
assert ac.refl(r0_f=0.9).to_dict() == json.load(open("compute.json"))
names = ac.refl(r0_f=0.9).write_plots("python-plots", format="png")
assert open(names[0], "rb").read(4) == b"\x89PNG", names
print("python3: import antenna_calculations from", ac.__file__)')
fi
apt-get remove -y -q antenna-calculations python3-antenna-calculations >/dev/null
[[ ! -e /usr/bin/refl ]] || { echo "package-test: refl left after removal" >&2; exit 1; }
if [[ -n $python_deb ]] && /usr/bin/python3 -I -c 'import antenna_calculations' 2>/dev/null; then
  echo "package-test: the Python module is left after removal" >&2
  exit 1
fi
echo "-- installed, run from /usr/bin and removed"
