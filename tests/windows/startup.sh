#!/usr/bin/env bash
# How long the show takes under Wine to put its first picture up, beside an empty Qt Widgets
# program built with the same toolchain, started the same way in the same run: the median of
# five starts of each, taken in turns, from the start of Wine to the first red pixel in the
# screen's middle. Prints the figures; a busy machine changes both alike.
#   startup.sh BUILD-WINDOWS-FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/helpers.sh
source "$here/helpers.sh"
begin_wine_test wine
end_script() { rm -rf "$prefix/drive_c/lumora-startup"; }

# A small screen: each look at it is quick.
start_x 320x240x24
"$here/wine-run" --prefix="$prefix" cmd /c exit 0
mkdir -p "$prefix/drive_c/lumora-startup" "$work/saver"
ppmmake red 64 48 | ppmtobmp >"$prefix/drive_c/lumora-startup/red.bmp" 2>/dev/null
cp "$build/lumora.scr" "$build/lumora-decoder.exe" "$work/saver/"
printf 'Start-up\r\n 1  5000  0  1  0 \r\n 255  0  0  0  0 \r\nC:\\lumora-startup\\red.bmp\r\n \r\n' \
  >"$work/saver/lumora.ini"

elapsed() { # folder program arguments...: ms from the start to red in the middle, then ends it
  local start
  start=$(date +%s%N)
  run "$@"
  until is_pixel 160 120 "255 0 0"; do
    ended && fail "$2 ended before it showed anything"
  done
  echo $((($(date +%s%N) - start) / 1000000))
  eval "$(xdotool getmouselocation --shell 2>/dev/null | grep '^WINDOW=')"
  focus "$WINDOW"
  xdotool key a
  # How it ends is the other tests' business; the figure is taken.
  wait_for "$2 did not end" ended
  wait "$app_pid" || true
  app_pid=
  wait_for "the screen did not clear" eval '! is_pixel 160 120 "255 0 0"'
}
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
empty=() show=()
for _ in 1 2 3 4 5; do
  empty+=("$(elapsed "$build" lumora_emptywidgets.exe)")
  show+=("$(elapsed "$work/saver" lumora.scr /S)")
done
e=$(median "${empty[@]}") s=$(median "${show[@]}")
echo "start-up under Wine, median of 5: lumora.scr /S first picture $s ms (${show[*]}),"
echo "  an empty Qt Widgets window $e ms (${empty[*]}): $(awk -v s="$s" -v e="$e" 'BEGIN { printf "%.2f", s / e }') times"
