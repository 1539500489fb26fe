#!/usr/bin/env bash
# Runs farewell_button on a virtual X display: the window is purple with the
# button drawn at its top-left corner, a click beside the button changes
# nothing, a click on the button ends the program with exit code 0; a second
# run ends with 0 when its window is closed through the window manager's
# delete-window protocol.
# Usage: farewell_button_on_x11.sh FAREWELL_BUTTON X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3
purple=FFC0FF

x11_start "$work/click" "$program"
window=$(x11_find_window "Quarvel") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The far corner of the client area is the window's purple fill; the
# button's edge at the top-left corner is drawn in another colour.
x11_expect_pixel $((X + 199)) $((Y + 49)) "$purple" "purple window fill"
corner=$(x11_pixel_at "$X" "$Y")
[ "$corner" != "$purple" ] || x11_fail "no button at the top-left corner"
xdotool mousemove --window "$window" 190 45 click 1
sleep 0.5
kill -0 "$x11_pid" 2>/dev/null || x11_fail "a click beside the button ended the program"
xdotool mousemove --window "$window" 20 8 click 1
x11_expect_exit 0

x11_start "$work/close" "$program"
window=$(x11_find_window "Quarvel") || exit 1
x11_close_window "$window"
x11_expect_exit 0
echo "farewell_button ended with 0 after a click on its button and after a close"
