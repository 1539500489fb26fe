#!/usr/bin/env bash
# Checks first that no file includes a header of a higher layer and that
# only host/ and windows_layer/ reach host/ headers (scripts/check-layers.sh).
# Then builds Quarvel and runs every test twice:
# once in an optimised build with warnings as errors, then, after fuzzing
# the image-file readers, the load/save loader and the gesture classifier
# reader for a bounded time, again under AddressSanitizer and
# UndefinedBehaviorSanitizer. Among the tests of the optimised build,
# Installed_Copy.FarewellTextBuildsWithFindPackageAndPkgConfig installs the
# build into build/release/installed_copy/ and builds farewell_text's source
# out of tree against it, with find_package(Quarvel) and with pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-layers.sh
scripts/setup.sh

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DQUARVEL_WERROR=ON "$@"
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 300 </dev/null
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
scripts/fuzz.sh
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUARVEL_SANITIZE=ON -DQUARVEL_BENCHMARKS=OFF
