#!/usr/bin/env bash
# Builds both programs and starts one of them (refl when none is named):
#   scripts/run.sh [refl|rect] [options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target refl rect >/dev/null
program=refl
case ${1:-} in
  refl | rect) program=$1 && shift ;;
esac
exec "build/$program/$program" "$@"
