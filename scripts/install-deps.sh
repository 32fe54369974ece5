#!/usr/bin/env bash
# Installs the Debian packages that are missing:
#   scripts/install-deps.sh build   what building the programs needs
#   scripts/install-deps.sh test    that, and what the tests need
#   scripts/install-deps.sh web     what building the web edition needs
# As root it runs apt-get itself, otherwise through sudo when sudo exists;
# without either it names the missing packages and the command that
# installs them, and exits 1.
set -euo pipefail
usage() { echo "usage: scripts/install-deps.sh build|test|web" >&2; exit 2; }
(($# == 1)) || usage

build_packages=(cmake make g++ pkg-config gzip libcairo2-dev libboost-math-dev libcli11-dev
  nlohmann-json3-dev fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format tmux python3
  poppler-utils lintian dpkg-dev file man-db time python3-dev pybind11-dev python3-numpy
  python3-pytest)
# The web edition: emscripten (whose optimizer needs node-acorn), npm for
# the terminal widget, the header-only libraries it compiles with; the
# browser tests add Chromium.
web_packages=(emscripten binaryen node-acorn cmake make python3 libcli11-dev libboost-math-dev
  nlohmann-json3-dev)
case $1 in
  build) packages=("${build_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${test_packages[@]}" "${web_packages[@]}" chromium) ;;
  web) packages=("${web_packages[@]}") ;;
  *) usage ;;
esac

missing_of() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      echo "$package"
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_of "$@")
  ((${#missing[@]})) || return 0
  local run=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
      echo "install-deps: as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    run=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  if [[ ${updated:-0} == 0 ]]; then
    "${run[@]}" apt-get update -q
    updated=1
  fi
  "${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"
# node and npm: Debian's, unless the machine has a node of its own.
if [[ $1 != build ]] && ! command -v npm >/dev/null 2>&1; then install_missing nodejs npm; fi
if [[ $1 == test ]]; then
  # libFuzzer and the sanitizer runtimes of the clang installed above.
  clang_major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-${clang_major}-dev"
fi
