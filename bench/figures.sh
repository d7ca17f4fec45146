#!/usr/bin/env bash
# Every benchmark figure beside its budget (bench/figures.mjs), with the machine's load before and after,
# for README: bash bench/figures.sh [BUILD-DIR] [BENCHMARK-FILTER]. Run it on a quiet machine; a figure
# taken beside other builds is only an upper bound.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
filter="${2:-.}"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$build/bench/pustosh_bench" --benchmark_filter="$filter" --benchmark_out="$out" --benchmark_out_format=json >/dev/null
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/figures.mjs "$out"
