#!/usr/bin/env bash
# Installs playwright-core from tools/web/package-lock.json into DIR/node_modules, again only when the
# lock changes: bash tools/web/install-playwright.sh DIR. It brings no browser; the system's chromium is used.
set -euo pipefail
here="$(dirname "$0")"
dir="$1"
if ! cmp -s "$here/package-lock.json" "$dir/package-lock.json" || [ ! -d "$dir/node_modules/playwright-core" ]; then
  mkdir -p "$dir"
  cp "$here/package.json" "$here/package-lock.json" "$dir/"
  npm ci --prefix "$dir" --no-audit --no-fund --ignore-scripts --loglevel=error
fi
