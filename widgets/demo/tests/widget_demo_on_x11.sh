#!/usr/bin/env bash
# Runs the widget demo on a virtual X display: the look-cycling key typed
# with xdotool changes the drawn pixels of the default-look areas (Windows
# look to Macintosh: black corners) and leaves the constant-look area as it
# was; Control+P and Control+> (a punctuation key with Control) print their
# accelerators' lines; a right press opens the pop-up menu at the pointer
# and a release chooses Copy; the option button chooses Blue and shows it;
# F1 over a radio button brings up a window titled "Inspecting <...>",
# whose View menu hides the inherited slots and whose Windows menu opens the
# selected slot's properties in a second window;
# in the menu window a press on File dragged to Edit
# and released on Paste prints "chose Paste", and so does Control+V; in the
# scrolling window a held arrow and a dragged indicator scroll the grid;
# in the form window typing and Tab fill the fields and a bad age brings up
# an alert that RETURN dismisses; closing the windows ends the program with
# exit code 0.
# Usage: widget_demo_on_x11.sh WIDGET_DEMO X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/../../../host/x11/tests/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

program=$1 X11_TEST_TOOL=$2 work=$3

x11_start "$work/demo" "$program"
window=$(x11_find_window "Widget demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The corners of the first and the third area (client 20,20 and 220,20).
first_x=$((X + 20)) third_x=$((X + 220)) corner_y=$((Y + 20))
for _ in $(seq 100); do
  first_before=$(x11_pixel_at $first_x $corner_y)
  [ "$first_before" != 000000 ] && [ "$first_before" != FFFFFF ] && break
  sleep 0.1
done
[ "$first_before" != 000000 ] || x11_fail "the first area is not drawn in the Windows look"
third_before=$(x11_pixel_at $third_x $corner_y)

x11_focus_window "$window"
xdotool key --clearmodifiers ctrl+shift+alt+l
x11_expect_pixel $first_x $corner_y 000000 "the first area in the Macintosh look after the cycling key"
third_after=$(x11_pixel_at $third_x $corner_y)
[ "$third_after" = "$third_before" ] || x11_fail "the constant-look area changed from $third_before to $third_after"

xdotool key --clearmodifiers ctrl+p
x11_expect_line "accelerator CONTROL_p: hello from the widget demo"
xdotool key --clearmodifiers ctrl+shift+period
x11_expect_line "accelerator CONTROL_>: to the top"

# The panel's third radio button (100) sends the bars to their second end:
# the Windows bar (at 150, 130) shows its indicator's black bottom edge 183
# rows down.
xdotool mousemove $((X + 43)) $((Y + 190)) click 1
x11_expect_pixel $((X + 158)) $((Y + 313)) 000000 "the Windows bar's indicator at the second end"

# F1 over that radio button opens an inspector window on it. The fonts are
# the toolkit's own, so its items stand where they stand on the headless
# host; in the window's client area: the View menu's title 136 pixels in on
# the bar, its pop-down 112 in and 17 down (under the bar, overlapping it),
# and in that Hide Inherited Slots 81 in and 9 down. Choosing it rewrites
# the view; a double click on the first slot name left (ACTIVE, at 54, 97)
# selects it, and Show Slot Properties, the third entry of the Windows menu
# (its title 192 in, its pop-down 157 in and 17 down, the entry 109 in and
# 41 down there), opens a second window titled after the slot. The
# inspector window's close box closes both.
xdotool key --clearmodifiers F1
inspector_window=$(x11_find_window "Inspecting <Radio_Button.*") || exit 1
eval "$(xdotool getwindowgeometry --shell "$inspector_window")"
view_x=$X view_y=$Y
view_pixels() {
  xwd -root -silent >"$x11_work/view.xwd" || x11_fail "xwd failed"
  "$X11_TEST_TOOL" pixels "$x11_work/view.xwd" $((view_x + 4)) $((view_y + 60)) 300 120 || x11_fail "no view pixels"
}
for _ in $(seq 100); do
  view_before=$(view_pixels)
  [[ "$view_before" == *000000* ]] && break  # the black text is drawn
  sleep 0.1
done
xdotool mousemove $((view_x + 136)) $((view_y + 9)) mousedown 1
sleep 0.3
xdotool mousemove $((view_x + 112 + 81)) $((view_y + 17 + 9))
sleep 0.3
xdotool mouseup 1
for _ in $(seq 100); do
  view_after=$(view_pixels)
  [ "$view_after" != "$view_before" ] && break
  sleep 0.1
done
[ "$view_after" != "$view_before" ] || x11_fail "hiding the inherited slots did not change the view"
xdotool mousemove $((view_x + 54)) $((view_y + 97)) click --repeat 2 --delay 80 1
sleep 0.3
xdotool mousemove $((view_x + 192)) $((view_y + 9)) mousedown 1
sleep 0.3
xdotool mousemove $((view_x + 157 + 109)) $((view_y + 17 + 41))
sleep 0.3
xdotool mouseup 1
x11_find_window "ACTIVE of <Radio_Button.*" >/dev/null || exit 1
x11_close_window "$inspector_window"
x11_expect_no_window "Inspecting <Radio_Button.*" "the close box did not close the inspector window"
x11_expect_no_window "ACTIVE of <Radio_Button.*" "the inspector window's close left its second window"
eval "$(xdotool getwindowgeometry --shell "$window")"
x11_focus_window "$window"

# A right press at client (60, 230) opens the pop-up menu with its corner
# there: in the Macintosh look by now, a black outline and a white body. A
# release on its second entry (16 rows high, after a 1-pixel border) chooses
# Copy.
xdotool mousemove $((X + 60)) $((Y + 230)) mousedown 3
x11_expect_pixel $((X + 60)) $((Y + 230)) 000000 "the pop-up's outline at the pointer"
x11_expect_pixel $((X + 62)) $((Y + 231)) FFFFFF "the pop-up's white body at the pointer"
xdotool mousemove $((X + 75)) $((Y + 230 + 25))
sleep 0.3
xdotool mouseup 3
x11_expect_line "pop-up chose Copy"

# The option button (82 by 32 at client 20, 290) shows Red; a press opens its
# pop-up with Red over the label, and a release two entries lower chooses
# Blue, which the button then shows: its label's pixels change.
label_pixels() {
  xwd -root -silent >"$x11_work/label.xwd" || x11_fail "xwd failed"
  "$X11_TEST_TOOL" pixels "$x11_work/label.xwd" $((X + 40)) $((Y + 298)) 37 16 || x11_fail "no label pixels"
}
red_label=$(label_pixels)
xdotool mousemove $((X + 61)) $((Y + 306)) mousedown 1
sleep 0.3
xdotool mousemove $((X + 61)) $((Y + 335))
sleep 0.3
xdotool mouseup 1
x11_expect_line "option button chose Blue"
for _ in $(seq 50); do
  label=$(label_pixels)
  [ "$label" != "$red_label" ] && break
  sleep 0.1
done
[ "$label" != "$red_label" ] || x11_fail "the option button's label did not change"

# The menu window: a press on File, a drag along the bar to Edit and down
# into its pop-down (under Edit, overlapping the 30-pixel bar by 5), a
# release on its third item, Paste; then Paste's accelerator Control+V.
menu_window=$(x11_find_window "Menu demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$menu_window")"
xdotool mousemove $((X + 24)) $((Y + 15)) mousedown 1
sleep 0.3
xdotool mousemove $((X + 62)) $((Y + 15))
sleep 0.3
xdotool mousemove $((X + 87)) $((Y + 25 + 52))
sleep 0.3
xdotool mouseup 1
x11_expect_line "chose Paste"
xdotool key --clearmodifiers ctrl+v
for _ in $(seq 200); do
  [ "$(grep -cxF "chose Paste" "$x11_out")" -ge 2 ] && break
  sleep 0.1
done
[ "$(grep -cxF "chose Paste" "$x11_out")" -ge 2 ] || x11_fail "Control+V did not choose Paste"
x11_close_window "$menu_window"
x11_expect_no_window "Menu demo" "the close did not take the menu window away"

# The scrolling window: holding the mouse on the vertical scroller's down
# arrow (client 282, 204) for a second scrolls the grid by several steps,
# and a drag of the indicator (then about 45 to 70 rows down) scrolls it
# further: the shown row of boxes changes each time.
scroll_window=$(x11_find_window "Scrolling demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$scroll_window")"
shown_row() {
  xwd -root -silent >"$x11_work/shown.xwd" || x11_fail "xwd failed"
  "$X11_TEST_TOOL" pixels "$x11_work/shown.xwd" $((X + 20)) $((Y + 100)) 241 1 || x11_fail "no row of pixels"
}
# Waits up to 10 s until the shown row is no longer the one given, and prints it.
row_other_than() {
  local row
  for _ in $(seq 100); do
    row=$(shown_row)
    [ "$row" != "$1" ] && break
    sleep 0.1
  done
  echo "$row"
}
unscrolled=$(shown_row)
xdotool mousemove $((X + 282)) $((Y + 204)) mousedown 1
sleep 1
xdotool mouseup 1
held=$(row_other_than "$unscrolled")
[ "$held" != "$unscrolled" ] || x11_fail "holding the arrow did not scroll the grid"
xdotool mousemove $((X + 282)) $((Y + 58)) mousedown 1
sleep 0.2
xdotool mousemove $((X + 282)) $((Y + 78))
sleep 0.2
xdotool mousemove $((X + 282)) $((Y + 98))
sleep 0.2
xdotool mouseup 1
[ "$(row_other_than "$held")" != "$held" ] || x11_fail "dragging the indicator did not scroll the grid further"
x11_close_window "$scroll_window"
x11_expect_no_window "Scrolling demo" "the close did not take the scrolling window away"

# The form window: a name, Tab, a password, Tab, and the age 500, which is
# beyond its range of 1 to 130: leaving the field brings up an alert, a
# window titled "Alert" whose gray face xwd shows; RETURN dismisses it and
# the age is not taken. Then the age 42 is.
form_window=$(x11_find_window "Form demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$form_window")"
form_x=$X form_y=$Y
x11_focus_window "$form_window"
xdotool mousemove $((form_x + 170)) $((form_y + 18)) click 1
sleep 0.3
xdotool type --delay 50 "Ada"
xdotool key --clearmodifiers Tab
x11_expect_line "Name = Ada"
xdotool type --delay 50 "secret"
xdotool key --clearmodifiers Tab
x11_expect_line "Password = secret"
xdotool type --delay 50 "500"
xdotool key --clearmodifiers Tab
alert=$(x11_find_window "Alert") || exit 1
eval "$(xdotool getwindowgeometry --shell "$alert")"
for _ in $(seq 100); do
  face=$(x11_pixel_at $((X + 3)) $((Y + 3)))
  [ "${face:0:2}" = "${face:2:2}" ] && [ "${face:2:2}" = "${face:4:2}" ] &&
    [ "$face" != FFFFFF ] && [ "$face" != 000000 ] && break
  sleep 0.1
done
[ "${face:0:2}" = "${face:2:2}" ] && [ "$face" != FFFFFF ] && [ "$face" != 000000 ] ||
  x11_fail "the alert's face is $face, not gray"
x11_focus_window "$alert"
xdotool key --clearmodifiers Return
x11_expect_no_window "Alert" "RETURN did not dismiss the alert"
x11_focus_window "$form_window"
xdotool mousemove $((form_x + 170)) $((form_y + 78)) click 1
sleep 0.3
xdotool key --clearmodifiers End BackSpace BackSpace BackSpace
xdotool type --delay 50 "42"
xdotool key --clearmodifiers Return
x11_expect_line "Age = 42"
# Checked after the age that is taken: a bad age taken once the alert had
# gone would have printed its line before this one.
[ "$(grep -c '^Age = ' "$x11_out")" = 1 ] || x11_fail "the bad age was taken"
x11_close_window "$form_window"

x11_close_window "$window"
x11_expect_exit 0
echo "widget demo: the cycling key changed the pixels, both accelerators printed their lines, the panel moved the scroll bars, F1 opened an inspector window whose menus hid the inherited slots and opened a slot's properties, the pop-up opened at the pointer, the option button changed its label, the menu bar and its accelerator chose Paste, holding a scroll arrow and dragging the indicator scrolled the grid, the form took typing and Tab and its bad age's alert went with RETURN, the closes ended it"
