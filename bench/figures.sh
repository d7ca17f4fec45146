#!/usr/bin/env bash
# Every figure of README's benchmark tables beside its budget (bench/figures.mjs), with the machine's load
# before and after each run:
#   bash bench/figures.sh [--markdown] [--web] [BUILD-DIR] [BENCHMARK-FILTER]
# The benchmarks run once with the game's window on SDL's offscreen driver and, when xvfb-run is there,
# the launch and still-screen ones again on the x11 driver in a fresh Xvfb at 1280x720. --markdown prints
# README's tables; --web also measures the web page (bench/web-bench.sh, which prints its own figures).
# Run it on a quiet machine; a figure taken beside other builds is only an upper bound.
set -euo pipefail
cd "$(dirname "$0")/.."
markdown=()
web=0
while [[ "${1:-}" == --* ]]; do
    case "$1" in
        --markdown) markdown=(--markdown) ;;
        --web) web=1 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
build="${1:-build}"
filter="${2:-.}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
load() { echo "load $1: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores, $(date -u +%H:%M) UTC"; }
echo "$(grep -m1 CMAKE_BUILD_TYPE: "$build/CMakeCache.txt" | cut -d= -f2) build in $build"
load before
# What the benchmarks print besides their results is shown only when one fails.
bench() { "$@" >/dev/null 2>"$out/errors.txt" || { cat "$out/errors.txt" >&2; exit 1; }; }
bench "$build/bench/pustosh_bench" --benchmark_filter="$filter" --benchmark_out="$out/offscreen.json" \
    --benchmark_out_format=json
load after
results=("$out/offscreen.json")
display='FirstFrameOfStartAndMain|PeakMemoryInPlay|SettledScreen|DragInTheBag|MusicCrossFade'
if command -v xvfb-run >/dev/null && "$build/bench/pustosh_bench" --benchmark_list_tests \
    --benchmark_filter="$filter" | grep -Eq "$display"; then
    load "before the x11 run"
    PUSTOSH_BENCH_VIDEO=x11 bench xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/pustosh_bench" \
        --benchmark_filter="$display" --benchmark_out="$out/x11.json" --benchmark_out_format=json
    load after
    results+=("on the x11 driver (Xvfb 1280x720)=$out/x11.json")
fi
node bench/figures.mjs "${markdown[@]}" "${results[@]}"
if ((web)); then
    load "before the web page"
    bash bench/web-bench.sh
    load after
else
    echo "The web page's figures: bash bench/web-bench.sh (bench/web-bench.mjs), or this script with --web."
fi
