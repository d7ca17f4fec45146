#!/usr/bin/env bash
# Builds the game for the web into build-web/ and serves it on this machine, printing the address
# (PUSTOSH_WEB_PORT, 8080 by default; Ctrl-C stops it). `--build` builds without serving.
# The assets come from the native build in build/, whose generators run here.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${PUSTOSH_JOBS:-$(nproc)}"
bash tools/install-deps.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target game_assets >/dev/null
PUSTOSH_JOBS="$jobs" bash tools/web-build.sh build-web build/assets
[ "${1:-}" = "--build" ] && exit 0
exec node tools/web/serve.mjs build-web "${PUSTOSH_WEB_PORT:-8080}"
