#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine, skipping what is already there. Only root can
# install: run by anyone else, it says what is missing and stops (or goes on, when nothing is).
set -euo pipefail
packages=(build-essential cmake pkg-config libsqlite3-dev nlohmann-json3-dev googletest libgtest-dev
          libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
          fonts-dejavu-core clang-format clang-tidy ca-certificates clang libclang-rt-14-dev
          emscripten dpkg-dev tcl fonttools vorbis-tools)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The web build compiles its libraries from Debian's source packages (tools/web-deps.sh): a deb-src
# entry for each of the machine's Debian sources, in a file of its own.
deb_src=/etc/apt/sources.list.d/pustosh-deb-src
need_src=0
[ -f "$deb_src.sources" ] || [ -f "$deb_src.list" ] || need_src=1
# The browser test's browser; where it cannot be installed, that test says so and is skipped.
need_chromium=0
command -v chromium >/dev/null 2>&1 || need_chromium=1

[ ${#missing[@]} -eq 0 ] && [ "$need_src" = 0 ] && [ "$need_chromium" = 0 ] && exit 0
if [ "$(id -u)" != 0 ]; then
  [ ${#missing[@]} -gt 0 ] && echo "install-deps: not run as root, cannot install: ${missing[*]}" >&2
  [ "$need_src" = 1 ] && echo "install-deps: not run as root, cannot add the deb-src entry $deb_src.sources" >&2
  [ "$need_chromium" = 1 ] && echo "install-deps: not run as root, chromium is not installed; the browser test will be skipped" >&2
  if [ ${#missing[@]} -gt 0 ] || [ "$need_src" = 1 ]; then
    echo "install-deps: run it as root: sudo bash tools/install-deps.sh" >&2
    exit 1
  fi
  exit 0
fi
if [ "$need_src" = 1 ]; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$deb_src.sources"
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$deb_src.list"
  fi
fi
# Something is missing (a package, or the source index of a new deb-src entry): only now is the
# package index fetched.
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
[ ${#missing[@]} -gt 0 ] && apt-get install -y -qq "${missing[@]}"
if [ "$need_chromium" = 1 ]; then
  apt-get install -y -qq chromium || echo "install-deps: chromium could not be installed; the browser test will be skipped"
fi
exit 0
