# Shell helpers of the end-to-end tests on a real X server (Xvfb) with real input (xdotool);
# sourced by them, as tests/saver/xsession.h serves the C++ ones. The sourcing script sets
# `work` (its temporary folder, where *.log files are shown on failure) and `app_pid` (the
# program under test), and may set `wait_seconds` (default 60).
# Every step waits for the state the next input needs, never for a time: a busy machine only
# makes the test slower.

# For a test that runs one program on an X server of its own: makes `work` and, on exit, ends
# the program and the server and removes the folder.
begin_x_test() {
  work=$(mktemp -d)
  xvfb_pid=
  app_pid=
  trap end_x_test EXIT
}
end_x_test() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- $log" && tail -n 20 "$log"; } >&2
  done
  exit 1
}

wait_for() { # what command...: polls the command every 0.1 s for up to $wait_seconds
  local what=$1 deadline=$((SECONDS + ${wait_seconds:-60}))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.1
  done
}

# A free display: the server picks the number and writes it to a file. Sets xvfb_pid and
# exports DISPLAY.
start_x() { # WIDTHxHEIGHTxDEPTH
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for "Xvfb did not start" test -s "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"
}

found=
named() { # pattern: the first viewable window titled so, in $found
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [[ -n $found ]]
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
gone() { ! viewable "$1"; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
pointer_in() { # window: the pointer is over it
  local WINDOW=
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  [[ $WINDOW == "$1" ]]
}
# With no window manager the focus falls back to the root when a window closes: a window is
# given it again, and only once it is viewable.
focus() {
  wait_for "window $1 not shown" viewable "$1"
  xdotool windowfocus --sync "$1"
}
