#!/usr/bin/env bash
# Runs the editor demo on a virtual X display, driving it with xdotool: a
# rubber band over the two boxes of the left canvas selects them (their
# handles appear in the screen dump), a drag moves them into the right
# canvas, and a drag onto the trash can drops them. A click selects the
# green box, Control+C copies it, a click on empty space deselects and
# Control+V pastes the copy into the left canvas (it appears in the dump),
# Control+Z takes it away. Control+S asks for a file name, which is typed
# into the dialog; Delete clears the green box; Control+O with RETURN
# (the saved name is proposed) brings it back. Control+D three times
# duplicates the green box; in the undo dialog opened from the Edit menu,
# Undo This on the oldest Duplicate takes its copy away (gone from the
# dump), Mark Command... marks the newest with F5, and F5 in the editor
# makes a copy of the selected box. A close ends the program with exit
# code 0.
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

click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
}

# Keys go to the editor's window, which takes the focus back from a dialog.
editor_keys() {
  x11_focus_window "$window"
  xdotool key --clearmodifiers "$@"
}

# A click, then waits up to 20 s until the program printed the line once
# more than before it.
click_expecting() {
  local line=$4 before
  before=$(grep -cxF -- "$line" "$x11_out")
  click "$1" "$2" "$3"
  for _ in $(seq 200); do
    [ "$(grep -cxF -- "$line" "$x11_out")" -gt "$before" ] && return 0
    sleep 0.1
  done
  x11_fail "the program did not print '$line' again"
}

# Waits for the file-name dialog and types the text and RETURN into it.
answer_dialog() {
  local dialog
  dialog=$(x11_find_window "Text Input Dialog") || exit 1
  x11_focus_window "$dialog"
  sleep 0.3
  [ -n "$1" ] && xdotool type --delay 20 "$1"
  xdotool key --clearmodifiers Return
}

rm -rf "$work/files"
mkdir -p "$work/files"
x11_start "$work/demo" "$program"
window=$(x11_find_window "Editor demo") || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The red box's top-left corner (client 30, 60) is drawn red first.
x11_expect_pixel $((X + 35)) $((Y + 65)) FF0000 "the red box"

drag "$window" 25 55 180 130
x11_expect_line "left selects 2"
# Its north-west handle: a black square around client (30, 60).
x11_expect_pixel $((X + 30)) $((Y + 60)) 000000 "the red box's north-west handle"

drag "$window" 45 70 330 170
x11_expect_line "moved 2 into right"
x11_expect_pixel $((X + 320)) $((Y + 175)) FF0000 "the red box in the right canvas"

drag "$window" 315 170 550 100
x11_expect_line "trashed 2"

click "$window" 320 80
x11_expect_line "right selects 1"
editor_keys ctrl+c
click "$window" 200 80
x11_expect_line "left selects 0"
x11_expect_pixel $((X + 80)) $((Y + 80)) FFFFFF "empty space in the left canvas"
editor_keys ctrl+v
x11_expect_pixel $((X + 80)) $((Y + 80)) 00FF00 "the pasted copy of the green box"
editor_keys ctrl+z
x11_expect_pixel $((X + 80)) $((Y + 80)) FFFFFF "the copy taken away by Control+Z"

editor_keys ctrl+s
answer_dialog "$work/files/drawing.qv"
x11_expect_line "saving 1 and 2 shapes"
x11_wait_until 10 test -s "$work/files/drawing.qv" || x11_fail "Control+S wrote no file"

click "$window" 320 80
x11_expect_line "right selects 1"
editor_keys Delete
x11_expect_pixel $((X + 320)) $((Y + 80)) FFFFFF "the green box cleared"

editor_keys ctrl+o
answer_dialog ""
x11_expect_line "opened 1 and 2 shapes"
x11_expect_pixel $((X + 320)) $((Y + 80)) 00FF00 "the green box opened again"

# The selective undo dialog. Three Control+D duplicate the green box, each
# copy 10 pixels right of and below the one before; only the first copy
# covers client (305, 105).
click_expecting "$window" 295 65 "right selects 1"
editor_keys ctrl+d ctrl+d ctrl+d
x11_expect_pixel $((X + 305)) $((Y + 105)) 00FF00 "the first copy of the green box"
# Edit, Undo/Redo/Repeat...: a press on Edit in the bar, a release on the
# menu's last item (the pop-down hangs from the bar's bottom edge).
xdotool mousemove --window "$window" 61 12 mousedown 1
sleep 0.3
xdotool mousemove --window "$window" 132 285
sleep 0.3
xdotool mouseup 1
dialog=$(x11_find_window "Quarvel Selective Undo/Redo/Repeat") || exit 1
# The menu lists the newest command first, 18 pixels to an entry from client
# y 43: the third entry is the oldest Duplicate. Undo This takes its copy away.
click "$dialog" 145 79
click "$dialog" 265 335
x11_expect_pixel $((X + 305)) $((Y + 105)) FFFFFF "the first copy taken away by Undo This"
# The second entry is now the newest Duplicate: Mark Command... with F5 typed
# into the Mark Command dialog, repeating on the current selection, and OK.
click "$dialog" 145 61
click "$dialog" 64 383
sleep 0.5
x11_focus_window "$dialog"
xdotool key --clearmodifiers F5
click "$dialog" 126 222
click "$dialog" 156 257
# F5 in the editor, with the green box selected, duplicates it again.
click_expecting "$window" 295 65 "right selects 1"
editor_keys F5
x11_expect_pixel $((X + 305)) $((Y + 105)) 00FF00 "the copy that F5 made"
click "$dialog" 143 383

x11_close_window "$window"
x11_expect_exit 0
echo "editor demo: the rubber band showed the handles, the boxes moved across and into the trash, the pasted copy appeared and went with Control+Z, the drawing saved with Control+S came back with Control+O, the undo dialog undid the oldest Duplicate alone and F5 repeated the marked one"
