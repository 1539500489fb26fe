#!/usr/bin/env bash
# Runs the animation demo on a virtual X display: typing s slides the top
# three rectangles to the right edge, where the screen shows them; l runs
# the bottom one through its legs back to the left edge; x ends the demo
# with exit code 0 after it printed where the rows ended.
# Usage: animation_demo_on_x11.sh ANIMATION_DEMO X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3

x11_start "$work/keys" "$program"
window=$(x11_find_window "Animation demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The red rectangle of the top row starts at (10, 20) of the client area.
x11_expect_pixel $((X + 15)) $((Y + 25)) FF0000 "the top row at the left edge"
xdotool mousemove --window "$window" 200 5
x11_focus_window "$window"
xdotool key s
x11_expect_line "linear stopped at 370"
x11_expect_line "delayed stopped at 370"
x11_expect_line "slow stopped at 370"
x11_expect_pixel $((X + 375)) $((Y + 25)) FF0000 "the top row at the right edge"
x11_expect_pixel $((X + 15)) $((Y + 25)) FFFFFF "the left edge of the top row cleared"
xdotool key l
x11_expect_line "legs stopped at 10"
xdotool key x
x11_expect_line "final: linear=370,delayed=370,slow=370,legs=10"
x11_expect_exit 0
echo "the animation demo slid its rows by keys on the display and ended with 0"
