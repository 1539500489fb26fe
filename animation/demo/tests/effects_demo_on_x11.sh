#!/usr/bin/env bash
# Runs the effects demo on a virtual X display: v slides the red rectangle
# off the screen and back, f fades the green one out and in, p flies the
# blue squares apart and back together, each time seen on the screen; x
# ends the demo with exit code 0 after it printed the final state, the
# orange rectangle still bouncing.
# Usage: effects_demo_on_x11.sh EFFECTS_DEMO X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3

x11_start "$work/keys" "$program"
window=$(x11_find_window "Effects demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# Each object at its place in the client area, and the colour it shows there.
check_shown() { x11_expect_pixel $((X + $1)) $((Y + $2)) "$3" "$4 in its place"; }
check_hidden() { x11_expect_pixel $((X + $1)) $((Y + $2)) FFFFFF "$3 gone from its place"; }

check_shown 40 40 FF0000 "the slider"
check_shown 120 40 00FF00 "the fader"
check_shown 190 30 0000FF "a square of the flyer"
xdotool mousemove --window "$window" 300 5
x11_focus_window "$window"

xdotool key v
x11_expect_line "slider hidden"
check_hidden 40 40 "the slider"
xdotool key v
x11_expect_line "slider shown"
check_shown 40 40 FF0000 "the slider"

xdotool key f
x11_expect_line "fader hidden"
check_hidden 120 40 "the fader"
xdotool key f
x11_expect_line "fader shown"
check_shown 120 40 00FF00 "the fader"

xdotool key p
x11_expect_line "flyer hidden"
check_hidden 190 30 "the flyer"
xdotool key p
x11_expect_line "flyer shown"
check_shown 190 30 0000FF "a square of the flyer"

xdotool key x
x11_expect_line "final: slider=shown,fader=shown,flyer=shown,bouncer=running"
x11_expect_exit 0
echo "the effects demo hid and showed its objects by keys on the display and ended with 0"
