#!/usr/bin/env bash
# Builds the benchmarks in an optimised build and runs each of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEL_BENCHMARKS=ON
cmake --build build/bench -j"$(nproc)"
for b in build/bench/bench/quarvel_bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
