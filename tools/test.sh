#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite twice: a normal build and one with
# address and undefined-behaviour sanitizers. Then the fuzz tests, in a clang build of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPUSTOSH_SANITIZE=ON -DPUSTOSH_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPUSTOSH_FUZZ=ON \
        -DPUSTOSH_BENCH=OFF
  cmake --build build-fuzz -j"$jobs" --target pustosh_fuzz
  ctest --test-dir build-fuzz -L fuzz --output-on-failure -j"$jobs"
else
  echo "Fuzz tests skipped: clang++ is not installed (tools/install-deps.sh installs it)."
fi
