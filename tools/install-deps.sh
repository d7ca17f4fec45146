#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine (as root), skipping what is already there.
set -euo pipefail
packages=(build-essential cmake pkg-config libsqlite3-dev nlohmann-json3-dev googletest libgtest-dev
          libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
          fonts-dejavu-core clang-format ca-certificates clang libclang-rt-14-dev
          emscripten dpkg-dev tcl)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The web build compiles its libraries from Debian's source packages (tools/web-deps.sh): a deb-src
# entry for each of the machine's Debian sources, in a file of its own.
deb_src=/etc/apt/sources.list.d/pustosh-deb-src
update=0
[ ${#missing[@]} -gt 0 ] && update=1
if [ ! -f "$deb_src.sources" ] && [ ! -f "$deb_src.list" ]; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$deb_src.sources"
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$deb_src.list"
  fi
  update=1
fi
# The browser test's browser; where it cannot be installed, that test says so and is skipped.
command -v chromium >/dev/null 2>&1 || update=1
export DEBIAN_FRONTEND=noninteractive
[ "$update" = 1 ] && apt-get update -qq
[ ${#missing[@]} -gt 0 ] && apt-get install -y -qq "${missing[@]}"
if ! command -v chromium >/dev/null 2>&1; then
  apt-get install -y -qq chromium || echo "install-deps: chromium could not be installed; the browser test will be skipped"
fi
