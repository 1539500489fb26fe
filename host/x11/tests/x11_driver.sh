# Shell functions for tests that drive a program on a virtual X display,
# to be sourced by such a test script:
#   x11_run_on_virtual_display "$0" "$@"
#       skips the test (exit 77) when xvfb-run, xdotool or xwd is missing;
#       otherwise runs the script again under xvfb-run, once
#   x11_start WORK_DIRECTORY PROGRAM [ARGUMENTS...]
#       starts the program with its output in WORK_DIRECTORY/program.out
#   x11_find_window TITLE      waits until a window titled so is on screen and
#                              prints its id (call it as
#                              window=$(x11_find_window T) || exit 1)
#   x11_expect_no_window TITLE WHAT   waits until no window titled so is on
#                              screen (the program has taken it away)
#   x11_focus_window WINDOW    gives the window the keyboard and waits until
#                              the display says it has it
#   x11_expect_keyboard WINDOW WHAT   waits until the display says the window
#                              has the keyboard (the program gave it)
#   x11_expect_line LINE       waits until the program printed that line
#   x11_expect_line_matching PATTERN WHAT   waits until the program printed a
#                              line matching the extended regular expression
#   x11_expect_geometry WINDOW WIDTH HEIGHT WHAT   waits until the display
#                              gives the window that size
#   x11_expect_pixel X Y RRGGBB WHAT   waits until the screen shows it
#   x11_close_window WINDOW    the window manager's delete-window protocol
#   x11_expect_exit CODE       waits until the program ends with that code
#   x11_fail MESSAGE           prints the program's output and fails
#   x11_wait_until SECONDS COMMAND...   runs the command every 0.1 s until it
#                              succeeds, and answers whether it did within
#                              SECONDS
# X11_TEST_TOOL must name the quarvel_x11_test_tool program.

x11_run_on_virtual_display() {
  [ -n "${QUARVEL_ON_VIRTUAL_DISPLAY:-}" ] && return 0
  local tool
  for tool in xvfb-run xdotool xwd; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  QUARVEL_ON_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$@"
}

x11_start() {
  x11_work=$1
  shift
  mkdir -p "$x11_work"
  x11_out=$x11_work/program.out
  unset QUARVEL_HEADLESS
  "$@" >"$x11_out" 2>"$x11_work/program.err" &
  x11_pid=$!
}

x11_fail() {
  echo "FAIL: $*"
  echo "--- program output:"; cat "$x11_out"
  echo "--- program errors:"; cat "$x11_work/program.err"
  kill "$x11_pid" 2>/dev/null
  exit 1
}

x11_wait_until() {
  local tries=$(($1 * 10))
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

x11_has_no_window() { [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
x11_has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
x11_printed() { grep -q"$1" -- "$2" "$x11_out"; }

# Titles are regular expressions. A failure is reported on the error
# stream: the caller's command substitution takes the output.
x11_find_window() {
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$window" ] || x11_fail "no window titled '$1' on screen" >&2
  echo "$window"
}

# Waits up to 10 s.
x11_expect_no_window() {
  x11_wait_until 10 x11_has_no_window "$1" || x11_fail "a window titled '$1' is still on screen ($2)"
}

# Without a window manager windowactivate fails and windowfocus sets the
# focus directly. Waits up to 10 s.
x11_focus_window() {
  timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null || timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null
  x11_wait_until 10 x11_has_keyboard "$1" || x11_fail "window $1 did not get the keyboard"
}

# Waits up to 10 s.
x11_expect_keyboard() {
  x11_wait_until 10 x11_has_keyboard "$1" ||
    x11_fail "window $(xdotool getwindowfocus 2>/dev/null) has the keyboard, not window $1 ($2)"
}

# Waits up to 20 s (the machine may be busy running other tests).
x11_expect_line() {
  x11_wait_until 20 x11_printed xF "$1" || x11_fail "the program never printed '$1'"
}

# Waits up to 20 s.
x11_expect_line_matching() {
  x11_wait_until 20 x11_printed E "$1" || x11_fail "the program never printed a line matching '$1' ($2)"
}

# Waits up to 10 s.
x11_expect_geometry() {
  local WIDTH=0 HEIGHT=0 X Y SCREEN WINDOW
  for _ in $(seq 100); do
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "$WIDTH x $HEIGHT" = "$2 x $3" ] && return 0
    sleep 0.1
  done
  x11_fail "window $1 is $WIDTH x $HEIGHT, not $2 x $3 ($4)"
}

x11_pixel_at() {
  xwd -root -silent >"$x11_work/screen.xwd" || x11_fail "xwd failed"
  "$X11_TEST_TOOL" pixel "$x11_work/screen.xwd" "$1" "$2" || x11_fail "no pixel at ($1, $2)"
}

# Waits up to 10 s.
x11_expect_pixel() {
  local got
  for _ in $(seq 100); do
    got=$(x11_pixel_at "$1" "$2")
    [ "$got" = "$3" ] && return 0
    sleep 0.1
  done
  x11_fail "pixel ($1, $2) is $got, not $3 ($4)"
}

x11_close_window() { "$X11_TEST_TOOL" close "$1" || x11_fail "cannot send the close request"; }

# Waits up to 20 s.
x11_expect_exit() {
  for _ in $(seq 200); do
    kill -0 "$x11_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$x11_pid" 2>/dev/null && x11_fail "the program is still running"
  wait "$x11_pid"
  local status=$?
  [ "$status" = "$1" ] || x11_fail "the program ended with exit code $status, not $1"
}
