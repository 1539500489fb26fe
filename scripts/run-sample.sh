#!/usr/bin/env bash
# Builds Quarvel and runs a sample program on the X display that DISPLAY
# names: farewell_text (the default), a window that shows "Goodbye World!"
# and ends when the text is clicked, or farewell_button, a purple window
# whose button "Goodbye, world!" ends it when pressed. Closing the window
# ends either. Without a display it says how to run the program on a
# virtual one.
# Usage: scripts/run-sample.sh [farewell_text|farewell_button]
set -euo pipefail
cd "$(dirname "$0")/.."

sample=${1:-farewell_text}
case $sample in
  farewell_text | farewell_button) ;;
  *) echo "usage: scripts/run-sample.sh [farewell_text|farewell_button]" >&2; exit 2 ;;
esac
scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$jobs" --target "$sample"
program=build/release/samples/$sample/$sample

if [ -z "${DISPLAY:-}" ]; then
  echo "$sample is built as $program, but DISPLAY is not set: there is no display to show it on."
  echo "Run it on a virtual X display (it runs until its window is closed or the program quit):"
  echo "  xvfb-run -a $program"
  exit 0
fi
exec "$program"
