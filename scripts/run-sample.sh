#!/usr/bin/env bash
# Builds Quarvel and runs a sample program. The sample programs do not exist
# yet, so for now this builds the library and runs the test programs once
# (without sanitizers) as a smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$jobs"
ctest --test-dir build/release -j"$jobs" --output-on-failure </dev/null
