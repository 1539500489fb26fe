#!/usr/bin/env bash
# Drives quarvel_host_probe on a virtual X display: finds its window by its
# title, clicks and types into it, moves and resizes it as a window manager
# would, checks what the probe reports and the pixels of a screen dump, and
# closes it with the window manager's delete-window protocol.
# Usage: x11_probe_test.sh PROBE X11_TEST_TOOL WORK_DIRECTORY
# Exits 77 (a skip for CTest) when xvfb-run, xdotool or xwd is missing.
set -u

if [ -z "${QUARVEL_PROBE_ON_DISPLAY:-}" ]; then
  for tool in xvfb-run xdotool xwd; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  QUARVEL_PROBE_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi

probe=$1 tool=$2 work=$3
mkdir -p "$work"
out=$work/probe.out
unset QUARVEL_HEADLESS
"$probe" >"$out" 2>"$work/probe.err" &
pid=$!

fail() {
  echo "FAIL: $*"
  echo "--- probe output:"; cat "$out"
  echo "--- probe errors:"; cat "$work/probe.err"
  kill "$pid" 2>/dev/null
  exit 1
}
# Waits up to 5 s for a line of the probe's output that equals $1.
expect_line() {
  for _ in $(seq 50); do
    grep -qxF -- "$1" "$out" && return 0
    sleep 0.1
  done
  fail "the probe never printed '$1'"
}
# The colour of a screen point, from a fresh screen dump.
pixel_at() {
  xwd -root -silent >"$work/screen.xwd" || fail "xwd failed"
  "$tool" pixel "$work/screen.xwd" "$1" "$2" || fail "no pixel at ($1, $2)"
}
expect_pixel() {
  local got
  for _ in $(seq 20); do
    got=$(pixel_at "$1" "$2")
    [ "$got" = "$3" ] && return 0
    sleep 0.1
  done
  fail "pixel ($1, $2) is $got, not $3 ($4)"
}

window=$(timeout 10 xdotool search --sync --name '^Quarvel probe$' | head -n 1)
[ -n "$window" ] || fail "no window titled 'Quarvel probe'"
expect_line "Paint window"
expect_line "Paint child"
grep -q '^timer after' "$out" || sleep 1
grep -q '^timer after' "$out" || fail "the timer's wake-up did not end the wait on the display"

# The X window is the client area: the overlapped frame's 4, 23, 4, 4
# borders lie outside it.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "104,123,292,173" ] || fail "window geometry $X,$Y,$WIDTH,$HEIGHT"

# Pixels: the red square at client (20, 20)-(80, 60), the blue child at
# (154, 24)-(214, 64), white elsewhere.
expect_pixel $((104 + 50)) $((123 + 40)) FF0000 "red square"
expect_pixel $((104 + 180)) $((123 + 40)) 0000FF "blue child"
expect_pixel $((104 + 100)) $((123 + 120)) FFFFFF "white background"

# Buttons, with the double-click rule; a click outside reaches nobody.
xdotool mousemove --window "$window" 30 40 click 1
expect_line "Button_Down left at (30, 40)"
expect_line "Button_Up left at (30, 40)"
xdotool mousemove --window "$window" 60 70 click --repeat 2 --delay 80 1
expect_line "Button_Double left at (60, 70)"
xdotool click 3 click 2
expect_line "Button_Down right at (60, 70)"
expect_line "Button_Up middle at (60, 70)"
xdotool keydown shift click 1 keyup shift
expect_line "Button_Down left at (60, 70) shift"
before=$(grep -c '^Button' "$out")
xdotool mousemove 600 500 click 1
sleep 0.3
[ "$(grep -c '^Button' "$out")" = "$before" ] || fail "a click outside the window reached it"
xdotool mousemove --window "$window" 60 70

# Keys and the characters they type.
xdotool type --delay 30 'Hi!'
expect_line "Character 72"
expect_line "Character 105"
expect_line "Character 33"
xdotool key F5 Left Up Home End Prior Next Insert Delete BackSpace Tab Return Escape
for key in 116 37 38 36 35 33 34 45 46 8 9 13 27; do expect_line "Key_Down $key"; done
expect_line "Character 8"
expect_line "Character 9"
expect_line "Character 13"
expect_line "Character 27"
xdotool key ctrl+b alt+x
expect_line "Character 2"
expect_line "Character 120 system"
xdotool key Caps_Lock q Caps_Lock slash
expect_line "Character 81"
expect_line "Character 47"

# Exposure: the pixels come back from the host's store after an unmap.
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
expect_pixel $((104 + 50)) $((123 + 40)) FF0000 "red square after the exposure"

# Moves and resizes from outside reach the host; sizes stay in the limits.
xdotool windowmove --sync "$window" 200 150
expect_line "Moved (200, 150)"
xdotool windowsize --sync "$window" 400 300
expect_line "Sized 400 x 300"
xdotool windowsize "$window" 20 10
expect_line "Sized 104 x 10"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 104 ] || fail "a size below the limits stayed: width $WIDTH"

# The close box: the delete-window protocol ends the probe with exit code 0.
"$tool" close "$window"
expect_line "Close"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "the probe ended with exit code $status"
echo "passed"
