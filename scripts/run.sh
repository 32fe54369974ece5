#!/usr/bin/env bash
# Builds both programs and starts one of them: scripts/run.sh [refl|rect] [options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target refl rect >/dev/null
program=${1:-refl}
[[ $# -gt 0 ]] && shift
exec "build/$program/$program" "$@"
