#!/usr/bin/env bash
# The browser test, as ctest runs it: bash tests/web/run.sh BUILD-DIR
# Builds the web page from BUILD-DIR's assets into BUILD-DIR/web, installs playwright-core from the lock
# (never a browser) and plays the page in the system's chromium. Exit 77 (skipped) without chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$(realpath "$1")"
if ! command -v chromium >/dev/null 2>&1 && [ -z "${PUSTOSH_CHROMIUM:-}" ]; then
  echo "SKIPPED: chromium is not installed (tools/install-deps.sh installs it where Debian has it)"
  exit 77
fi
npm_dir="$build/npm-web"
bash tools/web/install-playwright.sh "$npm_dir"
PUSTOSH_JOBS="${PUSTOSH_JOBS:-8}" bash tools/web-build.sh "$build/web" "$build/assets" >"$build/web-build.log" 2>&1 ||
  { tail -n 40 "$build/web-build.log"; exit 1; }
node tests/web/browser-test.mjs "$build/web" "$npm_dir/node_modules" "$build/web-screenshots"
