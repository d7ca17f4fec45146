#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite twice: a normal build, and one clang build
# with address and undefined-behaviour sanitizers that also holds the fuzz targets. Sized for two cores:
# the web libraries build in the background from the start (much of their build is one configure check
# at a time), and the browser test runs beside the sanitizer build. Debug info is line tables only: all a
# failure's trace needs, and a fifth of the compile time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs="$(nproc)"
started=$SECONDS
step() { echo "== $1 ($((SECONDS - started)) s in)"; }

# Background work runs in sessions of its own, so that a failing step takes all of it down.
background=()
trap 'for pid in "${background[@]}"; do kill -- "-$pid" 2>/dev/null || true; done' EXIT
mkdir -p build
setsid -w bash tools/web-deps.sh >build/web-deps.log 2>&1 &
background+=($!)

step "normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
step "style"
bash tools/style.sh build
cmake --build build -j"$jobs"
step "normal tests"
ctest --test-dir build --output-on-failure -j"$jobs" -LE web

# The browser test waits for the web libraries (tools/web-deps.sh holds a lock while it builds them).
step "browser test, in the background"
setsid -w ctest --test-dir build --output-on-failure -L web >build/web-test.log 2>&1 &
web_test=$!
background+=($web_test)

step "sanitizer and fuzz build"
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DPUSTOSH_FUZZ=ON -DPUSTOSH_BENCH=OFF
cmake --build build-sanitize -j"$jobs"

# The kill and end-to-end tests time real processes: they get the machine to themselves.
step "waiting for the browser test"
status=0
wait "$web_test" || status=$?
cat build/web-test.log
[ "$status" = 0 ] || exit "$status"

step "sanitizer and fuzz tests"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
step "done"
