#!/usr/bin/env bash
# build_against_installed_copy.sh <build directory>
# Installs the built tree into a fresh prefix under it and builds
# farewell_text's source against that copy alone, out of tree, twice: as a
# CMake project that uses find_package(Quarvel), and with the flags that
# pkg-config gives for quarvel-main. Each program must then start on the
# headless host and still be running when it is stopped a moment later. The
# about box's picture must be installed under share/quarvel.
# Last, the same project takes the source tree in with add_subdirectory and
# is only configured: it must get the library and none of the tests, demos
# and benchmarks, nor look for what they need.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$build/installed_copy
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"

compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
program_source=$source/samples/farewell_text/farewell_text.cpp

cmake --install "$build" --prefix "$prefix" > "$work/install.log"
# The toolkit's own files go with it.
picture=$(find "$prefix" -path '*/quarvel/lib/images/aboutquarvel.gif' | head -1)
[ -n "$picture" ] || { echo "the about box's picture was not installed"; exit 1; }

# Runs the program headless for a moment; `timeout` ends it with 124.
starts_and_runs() {
  local status=0
  QUARVEL_HEADLESS=1 timeout 2 "$1" > "$1.log" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    echo "$1 stopped by itself with status $status:"
    cat "$1.log"
    return 1
  fi
  echo "$1 started and ran"
}

launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$source/tests/package/consumer" -B "$work/with_find_package" -G Ninja \
      -DCMAKE_CXX_COMPILER="$compiler" "${launcher[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
      -DFAREWELL_TEXT_SOURCE="$program_source" > "$work/with_find_package.log"
cmake --build "$work/with_find_package" >> "$work/with_find_package.log"
starts_and_runs "$work/with_find_package/farewell_text"

pc_directory=$(dirname "$(find "$prefix" -name quarvel.pc)")
export PKG_CONFIG_PATH=$pc_directory
# shellcheck disable=SC2046  # the flags are words
"$compiler" -std=c++20 "$program_source" $(pkg-config --cflags quarvel-main) \
            $(pkg-config --static --libs quarvel-main) -o "$work/farewell_text_with_pkg_config"
starts_and_runs "$work/farewell_text_with_pkg_config"

cmake -S "$source/tests/package/consumer" -B "$work/with_add_subdirectory" -G Ninja \
      -DCMAKE_CXX_COMPILER="$compiler" -DQUARVEL_SOURCE_DIRECTORY="$source" \
      -DFAREWELL_TEXT_SOURCE="$program_source" > "$work/with_add_subdirectory.log"
if cmake --build "$work/with_add_subdirectory" --target help | grep -E '_tests?\b|bench|demo|probe|gtest|two_file'; then
  echo "taken in with add_subdirectory, Quarvel defines the targets above besides the library"
  exit 1
fi
if grep -E '^(GTest_DIR|GTEST_[A-Z_]*|benchmark_DIR|Cairo_FOUND):' "$work/with_add_subdirectory/CMakeCache.txt"; then
  echo "taken in with add_subdirectory, Quarvel looked for the packages above"
  exit 1
fi
echo "taken in with add_subdirectory, Quarvel defines the library alone"
