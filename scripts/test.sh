#!/usr/bin/env bash
# Builds everything and runs every test: the formatting check, the unit and
# scenario tests, the end-to-end tests at a terminal; then every test again
# with the sanitizers, and the fuzz targets for a minute each
# (scripts/robustness.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "== build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/robustness.sh
