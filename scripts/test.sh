#!/usr/bin/env bash
# Builds everything and runs every test: the formatting check; the main
# build (RelWithDebInfo) with all its tests; gcc Release and clang Release
# builds with their tests; the build with Debian's build flags; the Debian
# package (lintian, and as root installed, run and removed); the web edition
# (scripts/web.sh test); then every test
# again with the sanitizers, and the fuzz targets for a minute each
# (scripts/robustness.sh). Warnings are errors in every build here.
#   scripts/test.sh
set -euo pipefail
(($# == 0)) || { echo "usage: scripts/test.sh" >&2; exit 2; }
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# configure_and_test DIRECTORY CMAKE-ARGUMENTS...
configure_and_test() {
  local dir=$1
  shift
  echo "== $dir: $*"
  cmake -S . -B "$dir" -DANTENNA_WERROR=ON -DBUILD_TESTING=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

configure_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
configure_and_test build-release -DCMAKE_BUILD_TYPE=Release
CC=clang CXX=clang++ configure_and_test build-clang -DCMAKE_BUILD_TYPE=Release
# Debian's build flags, as a package build passes them (build type None).
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  configure_and_test build-debian -DCMAKE_BUILD_TYPE=None -DANTENNA_BENCHMARKS=OFF
# Only the programs: neither GoogleTest nor Google Benchmark is used.
echo "== build-programs: BUILD_TESTING=OFF"
cmake -S . -B build-programs -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DANTENNA_WERROR=ON \
  >/dev/null
cmake --build build-programs -j"$jobs"

scripts/package-test.sh build-release
# The web edition against the native Release build.
scripts/web.sh test build-release
scripts/robustness.sh
