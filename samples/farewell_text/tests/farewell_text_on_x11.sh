#!/usr/bin/env bash
# Runs farewell_text on a virtual X display: the window shows the text, a
# click beside the text changes nothing, a click on the text ends the
# program with exit code 0; a second run ends with 0 when its window is
# closed through the window manager's delete-window protocol.
# Usage: farewell_text_on_x11.sh FAREWELL_TEXT X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3

x11_start "$work/click" "$program"
window=$(x11_find_window "Quarvel") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The text "Goodbye World!" starts at the client's top-left corner, in black
# on white; the far corner of the client area is background.
x11_expect_pixel $((X + 199)) $((Y + 49)) FFFFFF "white background"
xwd -root -silent >"$work/click/screen.xwd" || x11_fail "xwd failed"
dark=0
for x in $(seq 0 40); do
  for y in $(seq 2 12); do
    [ "$("$X11_TEST_TOOL" pixel "$work/click/screen.xwd" $((X + x)) $((Y + y)))" = 000000 ] && { dark=1; break 2; }
  done
done
[ "$dark" = 1 ] || x11_fail "no black text pixel near the top-left corner"
xdotool mousemove --window "$window" 190 45 click 1
sleep 0.5
kill -0 "$x11_pid" 2>/dev/null || x11_fail "a click beside the text ended the program"
xdotool mousemove --window "$window" 10 7 click 1
x11_expect_exit 0

x11_start "$work/close" "$program"
window=$(x11_find_window "Quarvel") || exit 1
x11_close_window "$window"
x11_expect_exit 0
echo "farewell_text ended with 0 after a click on its text and after a close"
