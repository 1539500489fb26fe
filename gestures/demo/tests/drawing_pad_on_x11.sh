#!/usr/bin/env bash
# Runs the gesture drawing pad on a virtual X display and draws with
# xdotool: a square makes a rectangle (its left side drawn in black), a
# straight stroke to the right a line, a lasso around the rectangle selects
# it, a scribble prints the unrecognised line; a close ends the program with
# exit code 0.
# Usage: drawing_pad_on_x11.sh DRAWING_PAD X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3

# Presses at the first "x y" pair read from the standard input, moves
# through the others and releases at the last one (client coordinates). Each
# move gets a moment to be taken in: the program keeps only the latest of
# the moves it has not yet taken, and a stroke that loses many points may
# not be named.
draw() {
  local first=1 x y
  while read -r x y; do
    xdotool mousemove --window "$window" "$x" "$y"
    if [ "$first" = 1 ]; then xdotool mousedown 1; first=0; fi
    sleep 0.02
  done
  xdotool mouseup 1
}

x11_start "$work/pad" "$program"
window=$(x11_find_window "Gesture drawing pad") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 0.5

awk 'BEGIN { for (x = 60; x <= 160; x += 8) print x, 60; for (y = 60; y <= 160; y += 8) print 160, y;
             for (x = 160; x >= 60; x -= 8) print x, 160; for (y = 160; y >= 60; y -= 8) print 60, y;
             print 60, 60 }' | draw
x11_expect_line "created a rectangle at (60, 60) of 100 by 100"
x11_expect_pixel $((X + 60)) $((Y + 110)) 000000 "the rectangle's left side"

# A hand never draws quite level: the stroke wavers by a pixel.
awk 'BEGIN { for (x = 60; x <= 260; x += 10) print x, 219 + int(x / 10) % 3 }' | draw
x11_expect_line "created a line from (60, 219) to (260, 221)"

awk 'BEGIN { for (i = 0; i <= 48; i++) { a = -1.5708 + 6.28319 * i / 48;
             printf "%d %d\n", 110 + 70 * cos(a), 110 + 70 * sin(a) } }' | draw
x11_expect_line "selected 1 shape(s)"

awk 'BEGIN { for (i = 0; i < 12; i++) { print 250 + (i % 2) * 60 + i * 3, 60 + int(i / 2) % 2 * 25 + i * 4;
             print 280 + (i % 3) * 7, 72 + i * 2 } }' | draw
x11_expect_line "** Unrecognized Gesture"

x11_close_window "$window"
x11_expect_exit 0
echo "drawing pad: a rectangle, a line, a selection and an unrecognised scribble, then a close"
