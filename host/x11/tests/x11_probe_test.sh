#!/usr/bin/env bash
# Drives quarvel_host_probe on a virtual X display: finds its window by its
# title, clicks and types into it, moves and resizes it as a window manager
# would, checks what the probe reports and the pixels of a screen dump, and
# closes it with the window manager's delete-window protocol; then checks
# where the keyboard goes when a window is focused while the probe is still
# busy starting up, and where it goes when the window that has it is
# closed.
# Usage: x11_probe_test.sh PROBE X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u
source "$(dirname "$0")/x11_driver.sh"
x11_run_on_virtual_display "$0" "$@"

probe=$1 X11_TEST_TOOL=$2
x11_start "$3" "$probe"
window=$(x11_find_window "Quarvel probe") || exit 1
x11_expect_line "Paint window"
x11_expect_line "Paint child"
x11_expect_line_matching '^timer after [0-9]+ ms$' "the timer's wake-up did not end the wait on the display"

# The X window is the client area: the overlapped frame's 4, 23, 4, 4
# borders lie outside it.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "104,123,292,173" ] || x11_fail "window geometry $X,$Y,$WIDTH,$HEIGHT"

# Pixels: the red square at client (20, 20)-(80, 60), the blue child at
# (154, 24)-(214, 64), white elsewhere.
x11_expect_pixel $((104 + 50)) $((123 + 40)) FF0000 "red square"
x11_expect_pixel $((104 + 180)) $((123 + 40)) 0000FF "blue child"
x11_expect_pixel $((104 + 100)) $((123 + 120)) FFFFFF "white background"

# Buttons, with the double-click rule; a click outside reaches nobody.
xdotool mousemove --window "$window" 30 40 click 1
x11_expect_line "Button_Down left at (30, 40)"
x11_expect_line "Button_Up left at (30, 40)"
xdotool mousemove --window "$window" 60 70 click --repeat 2 --delay 80 1
x11_expect_line "Button_Double left at (60, 70)"
xdotool click 3 click 2
x11_expect_line "Button_Down right at (60, 70)"
x11_expect_line "Button_Up middle at (60, 70)"
xdotool keydown shift click 1 keyup shift
x11_expect_line "Button_Down left at (60, 70) shift"
# The display delivers the clicks in order: once the click inside that
# follows is reported, a click outside that reached the window would be too.
before=$(grep -c '^Button' "$x11_out")
xdotool mousemove 600 500 click 1
xdotool mousemove --window "$window" 70 60 click 1
x11_expect_line "Button_Up left at (70, 60)"
[ "$(grep -c '^Button' "$x11_out")" = $((before + 2)) ] || x11_fail "a click outside the window reached it"
xdotool mousemove --window "$window" 60 70

# Keys and the characters they type.
xdotool type --delay 30 'Hi!'
x11_expect_line "Character 72"
x11_expect_line "Character 105"
x11_expect_line "Character 33"
xdotool key F5 Left Up Home End Prior Next Insert Delete BackSpace Tab Return Escape
for key in 116 37 38 36 35 33 34 45 46 8 9 13 27; do x11_expect_line "Key_Down $key"; done
for character in 8 9 13 27; do x11_expect_line "Character $character"; done
xdotool key ctrl+b alt+x
x11_expect_line "Character 2"
x11_expect_line "Character 120 system"
xdotool key Caps_Lock q Caps_Lock slash
x11_expect_line "Character 81"
x11_expect_line "Character 47"

# Characters come from the display's layout: a key that has no key number
# of its own types its character (xdotool maps the symbol onto a spare key).
xdotool key udiaeresis shift+udiaeresis
x11_expect_line "Character 252"
x11_expect_line "Character 220"
# On a German layout, Shift with 3 and 0 types a section sign and an equals
# sign (a US layout: # and a parenthesis). The layout goes onto the virtual
# core keyboard (device 3), which the keys xdotool sends reach.
if command -v setxkbmap >/dev/null && setxkbmap -device 3 de 2>/dev/null; then
  xdotool key shift+3 shift+0
  x11_expect_line "Character 167"
  x11_expect_line "Character 61"
  setxkbmap -device 3 us
else
  echo "the German layout part is skipped: setxkbmap is missing or the display refused the layout"
fi

# Exposure: the pixels come back from the host's store after an unmap.
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
x11_expect_pixel $((104 + 50)) $((123 + 40)) FF0000 "red square after the exposure"

# Moves and resizes from outside reach the host; sizes stay in the limits
# (the smallest outer width is 112, so the client is at least 104 wide).
xdotool windowmove --sync "$window" 200 150
x11_expect_line "Moved (200, 150)"
xdotool windowsize --sync "$window" 400 300
x11_expect_line "Sized 400 x 300"
xdotool windowsize "$window" 20 10
x11_expect_line "Sized 104 x 10"
x11_expect_geometry "$window" 104 10 "a size below the limits stayed"

# The close box: the delete-window protocol ends the probe with exit code 0.
x11_close_window "$window"
x11_expect_line "Close"
x11_expect_exit 0

# A title-less window is left to no window manager: it sits exactly at its
# place, and the keyboard stays with the titled window.
x11_start "$3/popup" "$probe" --popup
window=$(x11_find_window "Quarvel probe") || exit 1
popup=$(x11_find_window "Quarvel popup") || exit 1
x11_expect_line "Paint window"
info=$(xwininfo -id "$popup")
grep -q "Override Redirect State: yes" <<<"$info" || x11_fail "the title-less window is left to the window manager"
eval "$(xdotool getwindowgeometry --shell "$popup")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "400,300,50,30" ] || x11_fail "title-less window geometry $X,$Y,$WIDTH,$HEIGHT"
grep -q "Override Redirect State: no" <<<"$(xwininfo -id "$window")" || x11_fail "the titled window is unframed"
x11_close_window "$window"
x11_expect_line "Close"
x11_expect_exit 0

# A program busy at start-up: its second window, shown last, has the
# keyboard as soon as it is on screen, before the program takes any event.
# The user then gives the keyboard to the first window while the program is
# still busy; once the program gets to its events, the keys keep going to
# the first window.
go=$3/busy/go
rm -f "$go"
x11_start "$3/busy" "$probe" --busy-until "$go"
window=$(x11_find_window "Quarvel probe") || exit 1
second=$(x11_find_window "Quarvel second") || exit 1
x11_expect_keyboard "$second" "the window shown last did not get it"
x11_focus_window "$window"
xdotool key a
touch "$go"
x11_expect_line "Key_Down 65"
xdotool key b
x11_expect_line "Key_Down 66"
[ "$(xdotool getwindowfocus)" = "$window" ] || x11_fail "the program took the keyboard back to its second window"

# Closing the window that has the keyboard hands it to the program's other
# window, not to the root: keys typed with the pointer away from both reach
# the first window.
x11_focus_window "$second"
xdotool key c
x11_expect_line "Key_Down 67 in the second window"
xdotool mousemove 790 590
x11_close_window "$second"
x11_expect_no_window "Quarvel second" "the close did not destroy the second window"
x11_expect_keyboard "$window" "the focused window was closed"
xdotool key d
x11_expect_line "Key_Down 68"
x11_close_window "$window"
x11_expect_exit 0
echo "passed"
