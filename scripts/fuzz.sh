#!/usr/bin/env bash
# Builds the fuzz targets of the image-file readers with clang's libFuzzer
# (under ASan and UBSan) and runs each for a bounded time, FUZZ_SECONDS
# (default 60), starting from the seed files in windows_layer/fuzz/seeds.
# A crash, a sanitizer report or a failed check stops the script with the
# fuzzer's report; the input that caused it is left in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

seconds=${FUZZ_SECONDS:-60}
cmake -S windows_layer/fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz -j"$(nproc)"

for format in gif bmp; do
  corpus=build/fuzz/corpus/$format
  log=build/fuzz/$format.log
  mkdir -p "$corpus"
  echo "Fuzzing the $format reader for $seconds s"
  if ! (cd build/fuzz && ./fuzz_${format}_reader -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 "corpus/$format" "../../windows_layer/fuzz/seeds/$format") >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "The $format reader failed under the fuzzer (full log: $log)"
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$log" || true
done
