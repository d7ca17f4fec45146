#!/usr/bin/env bash
# The web build's figures for README: bash bench/web-bench.sh
# Builds build-web/ (tools/web.sh --build), then measures it in the system's chromium (bench/web-bench.mjs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web.sh --build >/dev/null
bash tools/web/install-playwright.sh build/npm-web
node bench/web-bench.mjs build-web build/npm-web/node_modules
