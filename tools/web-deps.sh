#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, FreeType, SDL2_ttf, SDL2_image, SQLite) with emscripten
# from Debian's own source packages, into a prefix in a cache folder outside the clone, so that every
# clone on this machine shares it. The folder is named after the versions of the sources and of
# emscripten: a new Debian version builds afresh, anything else reuses what is there.
# Prints the prefix as its last line. Needs the deb-src entry that tools/install-deps.sh adds.
set -euo pipefail

home="${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}"
cache_root="${PUSTOSH_WEB_CACHE:-${XDG_CACHE_HOME:-$home/.cache}/pustosh-web}"
jobs="${PUSTOSH_JOBS:-$(nproc)}"
sources=(libsdl2 freetype libsdl2-ttf libsdl2-image sqlite3)
# Debian's node modules (acorn for emscripten's optimizer) are not on a separately installed node's path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The versions `apt-get source` would fetch, read from the names of their .dsc files without fetching.
dscs="$(apt-get source --print-uris -qq "${sources[@]}" 2>/dev/null | grep -o "[^/']*\.dsc'" |
        sed "s/\.dsc'\$//; s/%2[bB]/+/g; s/%7[eE]/~/g; s/%3[aA]/:/g" || true)"
versions="emscripten $(dpkg-query -W -f='${Version}' emscripten)"
for s in "${sources[@]}"; do
  v="$(printf '%s\n' "$dscs" | sed -n "s/^${s}_//p" | head -n1)"
  [ -n "$v" ] || { echo "web-deps: no source package for $s (is the deb-src entry there? run tools/install-deps.sh)" >&2; exit 1; }
  versions+=$'\n'"$s $v"
done
key="$(printf '%s\n' "$versions" | sha256sum | cut -c1-16)"
prefix="$cache_root/$key"

mkdir -p "$cache_root"
# One build at a time per cache; a second caller waits and then finds it done.
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$prefix/versions.txt" ]; then
  echo "$prefix"
  exit 0
fi

# Built in a folder of its own and renamed into place when whole, so a killed build leaves no half prefix.
work="$cache_root/$key.partial"
rm -rf "$work"
mkdir -p "$work/src" "$work/prefix"
out="$work/prefix"
log="$work/build.log"
echo "web-deps: building the web libraries into $prefix (log: $log)" >&2
started=$SECONDS

(cd "$work/src" && apt-get source -qq "${sources[@]}") >>"$log" 2>&1 ||
  { echo "web-deps: apt-get source failed; see $log" >&2; exit 1; }
srcdir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

cmake_build() {  # name source-dir cmake-options...
  local name="$1" dir="$2"
  shift 2
  echo "web-deps: $name" >&2
  {
    emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out" \
      -DCMAKE_FIND_ROOT_PATH="$out" -DCMAKE_PREFIX_PATH="$out" -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$work/build-$name" -j"$jobs"
    cmake --install "$work/build-$name"
  } >>"$log" 2>&1 || { echo "web-deps: $name failed; see $log" >&2; tail -n 30 "$log" >&2; exit 1; }
}

cmake_build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
cmake_build freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build sdl2-ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON
# Pictures are SVG (the built-in rasterizer); PNG through the built-in decoder, for screenshots and icons.
cmake_build sdl2-image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# SQLite: the one-file source is generated from the source tree by its own host tools (it needs tclsh),
# then compiled for the web. The page has one thread and no shared memory, so no WAL journal: the
# database stays one file, which is what the browser's storage keeps whole.
echo "web-deps: sqlite" >&2
(
  sqlite_src="$(srcdir sqlite3)"
  mkdir -p "$work/build-sqlite"
  cd "$work/build-sqlite"
  "$sqlite_src/configure" --disable-tcl --disable-readline --disable-load-extension
  make -j"$jobs" sqlite3.c
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_OMIT_DEPRECATED -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$out/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$out/include/"
) >>"$log" 2>&1 || { echo "web-deps: sqlite failed; see $log" >&2; tail -n 30 "$log" >&2; exit 1; }

# The JSON library is header-only: its headers and package files go in the prefix, so the web build
# finds it there and sees no host headers.
mkdir -p "$out/include" "$out/share/cmake"
cp -r /usr/include/nlohmann "$out/include/"
cp -r /usr/share/cmake/nlohmann_json "$out/share/cmake/"

printf '%s\n' "$versions" >"$out/versions.txt"
echo "web-deps: done in $((SECONDS - started)) s" >&2
rm -rf "$prefix"
mv "$out" "$prefix"
cp "$log" "$prefix/build.log"
rm -rf "$work"
echo "$prefix"
