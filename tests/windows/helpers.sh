# What the end-to-end checks of the Windows programs under Wine share, beside the X helpers of
# every end-to-end test: pixels, programs run under Wine, clicks in twips, message boxes'
# text. Sourced with $here (this folder) and $build (the Windows build folder) set; the script
# then calls begin_wine_test. Runs one program at a time ($app_pid).
app_pid=
xvfb_pid=
# shellcheck source=../xsession.sh
source "$here/../xsession.sh"

# Makes `work` (a scratch folder) and `prefix` (the Wine prefix, $build/NAME) and, on exit, ends
# the program, the prefix's Wine processes and the X server, runs the script's own
# `end_script` if it has one, and removes the folder.
#   begin_wine_test NAME
begin_wine_test() {
  work=$(mktemp -d)
  prefix=$build/$1
  export WINEPREFIX=$prefix
  trap end_wine_test EXIT
}
end_wine_test() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  if declare -F end_script >/dev/null; then end_script || true; fi
  rm -rf "$work"
}
# Wine on a busy machine is slow to start a program.
wait_seconds=120
# The colour of the screen's pixel at x y, as "r g b".
pixel() {
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$1" -top "$2" -width 1 -height 1 |
    pnmtoplainpnm | tail -n +4 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}
is_pixel() { [[ $(pixel "$1" "$2") == "$3" ]]; }
run() { # folder program arguments...: starts a Windows program under Wine in the folder, in
  # the background
  local dir=$1
  shift
  (cd "$dir" && exec "$here/wine-run" --prefix="$prefix" "$@") >"$work/app.log" 2>&1 &
  app_pid=$!
}
shown() { # pattern: the first viewable window of the program under test titled so, in $found
  found=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n1)
  [[ -n $found ]]
}
finish() { # what: waits for the program's end; fails unless its status is 0
  wait_for "$1 did not end" ended
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "$1 ended with status $status"
}

dialog_caption='^Zorvik Screensaver setup'
# Buttons are clicked at their centres, from their places in twips: the dialog's client area
# is 7890 x 4800 twips, 526 x 320 pixels at 96 DPI, inside Wine's own frame.
click() { # window left top width height, in twips
  local WIDTH HEIGHT x y border caption
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
  border=$(((WIDTH - 526) / 2))
  caption=$((HEIGHT - 320 - border))
  x=$(awk -v b="$border" -v l="$2" -v s="$4" 'BEGIN { printf "%d", b + (l + s / 2) / 15 }')
  y=$(awk -v c="$caption" -v t="$3" -v s="$5" 'BEGIN { printf "%d", c + (t + s / 2) / 15 }')
  focus "$1"
  xdotool mousemove --window "$1" "$x" "$y" click 1
}
# The text of a message box, through its Ctrl+C and the clipboard Wine shares with X. Wine
# takes the clipboard some time after the key: until then it holds nothing, or what it held.
box_text() {
  local before text=
  before=$(xclip -o -selection clipboard 2>/dev/null) || true
  focus "$1"
  xdotool key ctrl+c
  for _ in $(seq 100); do
    text=$(xclip -o -selection clipboard 2>/dev/null) || true
    [[ -n $text && $text != "$before" ]] && break
    sleep 0.1
  done
  printf '%s\n' "$text"
}
