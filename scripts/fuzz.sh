#!/usr/bin/env bash
# Builds the fuzz targets of the image-file readers, of the load/save loader
# and of the gesture classifier reader with clang's libFuzzer (under ASan and
# UBSan) and runs each for a bounded time, FUZZ_SECONDS (default 60), starting
# from the seed files in windows_layer/fuzz/seeds, values_objects/fuzz/seeds
# and gestures/fuzz/seeds.
# A crash, a sanitizer report or a failed check stops the script with the
# fuzzer's report; the input that caused it is left in build/fuzz/,
# build/fuzz_loader/ or build/fuzz_classifier/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

seconds=${FUZZ_SECONDS:-60}

# run_fuzzer <what> <build dir> <target> <seed dir, from the build dir>
run_fuzzer() {
  local what=$1 dir=$2 target=$3 seeds=$4
  local corpus=corpus/$target log=$dir/$target.log
  mkdir -p "$dir/$corpus"
  echo "Fuzzing the $what for $seconds s"
  if ! (cd "$dir" && ./"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 "$corpus" "$seeds") >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "The $what failed under the fuzzer (full log: $log)"
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$log" || true
}

cmake -S windows_layer/fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz -j"$(nproc)"
for format in gif bmp; do
  run_fuzzer "$format reader" build/fuzz fuzz_${format}_reader ../../windows_layer/fuzz/seeds/$format
done

cmake -S values_objects/fuzz -B build/fuzz_loader -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz_loader -j"$(nproc)"
run_fuzzer "load-save loader" build/fuzz_loader fuzz_loader ../../values_objects/fuzz/seeds

cmake -S gestures/fuzz -B build/fuzz_classifier -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz_classifier -j"$(nproc)"
run_fuzzer "gesture classifier reader" build/fuzz_classifier fuzz_classifier_reader ../../gestures/fuzz/seeds
