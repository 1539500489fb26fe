#!/usr/bin/env bash
# Runs the editor demo on a virtual X display, dragging with xdotool: a
# rubber band over the two boxes of the left canvas selects them (their
# handles appear in the screen dump), a drag moves them into the right
# canvas, and a drag onto the trash can drops them; a close ends the program
# with exit code 0.
# Usage: editor_demo_on_x11.sh EDITOR_DEMO X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3

# A press at the first point, moves in steps with a pause each, and a release
# at the last point; points in the window's client coordinates.
drag() {
  local window=$1 x1=$2 y1=$3 x2=$4 y2=$5 step
  xdotool mousemove --window "$window" "$x1" "$y1"
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    sleep 0.1
    xdotool mousemove --window "$window" $((x1 + (x2 - x1) * step / 8)) $((y1 + (y2 - y1) * step / 8))
  done
  sleep 0.2
  xdotool mouseup 1
}

x11_start "$work/demo" "$program"
window=$(x11_find_window "Editor demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The red box's top-left corner (client 30, 30) is drawn red first.
x11_expect_pixel $((X + 35)) $((Y + 35)) FF0000 "the red box"

drag "$window" 25 25 180 100
x11_expect_line "left selects 2"
# Its north-west handle: a black square around client (30, 30).
x11_expect_pixel $((X + 30)) $((Y + 30)) 000000 "the red box's north-west handle"

drag "$window" 45 40 330 140
x11_expect_line "moved 2 into right"
x11_expect_pixel $((X + 320)) $((Y + 145)) FF0000 "the red box in the right canvas"

drag "$window" 315 140 550 130
x11_expect_line "trashed 2"

x11_close_window "$window"
x11_expect_exit 0
echo "editor demo: the rubber band showed the handles, the drag moved the boxes across, the trash took them"
