#!/usr/bin/env bash
# Builds the web page: bash tools/web-build.sh OUT-DIR ASSET-DIR
# OUT-DIR gets index.html, index.js, index.wasm and index.data (the packed ASSET-DIR, which a native
# build makes). The libraries come from tools/web-deps.sh. Optimized for size: the module is most of what
# the page downloads before its first frame, and the game asks little of the processor there.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$1"
assets="$(realpath "$2")"
jobs="${PUSTOSH_JOBS:-$(nproc)}"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
prefix="$(PUSTOSH_JOBS="$jobs" bash tools/web-deps.sh | tail -n1)"
emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=MinSizeRel -DPUSTOSH_WEB_PREFIX="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DPUSTOSH_WEB_ASSETS="$assets" >/dev/null
cmake --build "$out" -j"$jobs" --target pustosh
