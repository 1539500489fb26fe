#!/usr/bin/env bash
# Runs the animator kinds demo on a virtual X display: a click flies the red
# square to the click point, a click while it flies turns it toward the new
# point, a shift-click puts it down at once; f fades the blue rectangle to
# red, m morphs the green triangle into a square, c counts to 9; x ends the
# demo with exit code 0 after it printed the final state.
# Usage: kinds_demo_on_x11.sh KINDS_DEMO X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3

# Waits up to 20 s until the program printed a line that begins so.
expect_line_starting() {
  for _ in $(seq 200); do
    grep -q "^$1" "$x11_out" && return 0
    sleep 0.1
  done
  x11_fail "the program never printed a line starting '$1'"
}

x11_start "$work/keys" "$program"
window=$(x11_find_window "Animator kinds demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
x11_expect_pixel $((X + 20)) $((Y + 20)) FF0000 "the square at its start"
x11_expect_pixel $((X + 170)) $((Y + 200)) 0000FF "the blue rectangle"
x11_expect_pixel $((X + 385)) $((Y + 155)) FFFFFF "the corner outside the triangle"

xdotool mousemove --window "$window" 300 100 click 1
x11_expect_line "mover stopped at 300,100"
x11_expect_pixel $((X + 310)) $((Y + 110)) FF0000 "the square at the click point"

xdotool mousemove --window "$window" 50 150 click 1
# The way takes 1.7 s: once the square has left its point it is on its way,
# and a click turns it.
x11_expect_pixel $((X + 310)) $((Y + 110)) FFFFFF "the square on its way"
xdotool mousemove --window "$window" 400 150 click 1
expect_line_starting "mover aborted at "
x11_expect_line "mover stopped at 400,150"
x11_expect_pixel $((X + 410)) $((Y + 160)) FF0000 "the square at the second click point"

xdotool mousemove --window "$window" 100 60 keydown shift click 1 keyup shift
x11_expect_pixel $((X + 110)) $((Y + 70)) FF0000 "the square put down by the shift-click"

xdotool mousemove --window "$window" 5 5
x11_focus_window "$window"
xdotool key f key m key c
x11_expect_line "fade stopped at red"
x11_expect_line "morph stopped at 4 points"
x11_expect_line "counter stopped at 9"
x11_expect_pixel $((X + 170)) $((Y + 200)) FF0000 "the rectangle faded to red"
x11_expect_pixel $((X + 385)) $((Y + 155)) 00FF00 "the corner of the square"
xdotool key x
expect_line_starting "final: mover=100,60,aborts=1,fill=red,shape=4 points,counter=9,blink=running"
x11_expect_exit 0
echo "the kinds demo moved, faded, morphed and counted on the display and ended with 0"
