#!/usr/bin/env bash
# Builds Quarvel and runs the sample program farewell_text on the X display
# that DISPLAY names: a window that shows "Goodbye World!". Clicking the text,
# or closing the window, ends it. Without a display it says how to run the
# program on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$jobs" --target farewell_text
program=build/release/samples/farewell_text/farewell_text

if [ -z "${DISPLAY:-}" ]; then
  echo "farewell_text is built as $program, but DISPLAY is not set: there is no display to show it on."
  echo "Run it on a virtual X display (it runs until its window is closed or its text clicked):"
  echo "  xvfb-run -a $program"
  exit 0
fi
exec "$program"
