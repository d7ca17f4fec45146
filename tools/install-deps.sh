#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine (as root), skipping what is already there.
set -euo pipefail
packages=(build-essential cmake pkg-config libsqlite3-dev nlohmann-json3-dev googletest libgtest-dev
          libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
          fonts-dejavu-core clang-format ca-certificates)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
