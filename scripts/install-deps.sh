#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing:
# the compilers and libraries, the formatter, tmux for the end-to-end tests,
# GNU time for the hostile-input benchmark,
# and clang with its runtime for the fuzz targets.
set -euo pipefail

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
updated=0

install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  export DEBIAN_FRONTEND=noninteractive
  if ((!updated)); then
    "${sudo[@]}" apt-get update -q
    updated=1
  fi
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_missing cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev \
  clang-format tmux python3 clang time
# cairo and the DejaVu fonts for the plots and the PDF report; pdftotext for its tests.
install_missing libcairo2-dev fonts-dejavu-core poppler-utils
# CLI11 for the command line, nlohmann-json for compute mode and export.
install_missing libcli11-dev nlohmann-json3-dev
# libFuzzer and the sanitizer runtimes of the clang just installed.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-${clang_major}-dev"
