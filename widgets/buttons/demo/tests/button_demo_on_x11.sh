#!/usr/bin/env bash
# Runs the button demo on a virtual X display: a click on the Motif check
# box "Milk" changes the pixels of its box (raised to sunken) and prints
# "Milk on"; a close ends the program with exit code 0.
# Usage: button_demo_on_x11.sh BUTTON_DEMO X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3

x11_start "$work/demo" "$program"
window=$(x11_find_window "Button demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The bottom-right corner of the Motif check box's 15-pixel box (client 24,146):
# dark while raised, light once sunken.
box_x=$((X + 24)) box_y=$((Y + 146))
for _ in $(seq 100); do
  before=$(x11_pixel_at $box_x $box_y)
  [ "$before" != FFFFFF ] && break
  sleep 0.1
done
[ "$before" != FFFFFF ] || x11_fail "the Motif check box is not drawn"
xdotool mousemove --window "$window" 30 140 click 1
x11_expect_line "Milk on"
for _ in $(seq 100); do
  after=$(x11_pixel_at $box_x $box_y)
  [ "$after" != "$before" ] && break
  sleep 0.1
done
[ "$after" != "$before" ] || x11_fail "the click left the check box's pixels as they were ($before)"

x11_close_window "$window"
x11_expect_exit 0
echo "button demo: a click changed the check box's pixels, the close ended it"
