#!/usr/bin/env bash
# lumorasetup on a real X server with real input: a copy of the program in a folder of its own
# with a "lumora.ini", its window caption, and a real click on Save that writes the file and
# shows the confirmation in a box titled with the program's name. A picture and then a folder
# of pictures are added first through the real file chooser, typed by name.
#   e2e_setup.sh PATH/TO/lumorasetup
set -euo pipefail

program=$1
# shellcheck source=../xsession.sh
source "$(dirname "$0")/../xsession.sh"
begin_x_test

start_x 1280x1024x24
export QT_QPA_PLATFORM=xcb

mkdir "$work/app"
cp "$program" "$work/app/lumorasetup"
# Commas between the values and an interval below the least: Save writes the file's own form,
# with the interval held at 1000.
printf 'E2E heading\r\n1,250,0,0,0\r\n255,1,0,0,0\r\n' >"$work/app/lumora.ini"
# One red pixel; Add image checks that a file is a picture by its header.
bmp='BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0'
bmp+='\0\0\0\0\x04\0\0\0\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0\0\0\xff\0'
printf "$bmp" >"$work/app/pic.bmp"
# A folder of pictures: its path typed and Return goes into it, as in every chooser, and the
# chooser stays; its pictures are then named one by one.
mkdir "$work/trip"
for n in 10 2 1; do cp "$work/app/pic.bmp" "$work/trip/$n.bmp"; done
echo "not a picture" >"$work/trip/notes.txt"
{
  printf 'E2E heading\r\n 1  1000  0  4  0 \r\n 255  1  0  0  0 \r\n'
  printf '%s\r\n' "$work/app/pic.bmp" "$work/trip/1.bmp" "$work/trip/2.bmp" "$work/trip/10.bmp"
  printf ' \r\n \r\n \r\n \r\n'
} >"$work/expected.ini"

(cd / && exec "$work/app/lumorasetup") >"$work/app.log" 2>&1 &
app_pid=$!
wait_for "no dialog window" named '^Zorvik Screensaver setup'
wid=$found

caption="Zorvik Screensaver setup  Version 1.36"
name=$(xdotool getwindowname "$wid")
[[ $name == "$caption" ]] || fail "caption is '$name'"
cmp -s "$work/app/lumora.ini" "$work/expected.ini" && fail "the file was rewritten on opening"

# Buttons are clicked at their centres, from their places in twips and the window's width in
# pixels.
eval "$(xdotool getwindowgeometry --shell "$wid")"
click() { # left top width height, in twips
  local x y
  x=$(awk -v w="$WIDTH" -v l="$1" -v s="$3" 'BEGIN { printf "%d", (l + s / 2) * w / 7890 }')
  y=$(awk -v w="$WIDTH" -v t="$2" -v s="$4" 'BEGIN { printf "%d", (t + s / 2) * w / 7890 }')
  focus "$wid"
  xdotool mousemove --window "$wid" "$x" "$y"
  # A window still on its way out may lie over the button: the click waits until the pointer
  # is over the dialog itself.
  wait_for "pointer not over the dialog" pointer_in "$wid"
  xdotool click 1
}

# Add image, then each name typed into the picture chooser and Return; the last one closes it.
add() {
  # A click the loaded dialog lost is made again until the chooser is there; a second one
  # that arrives while it is open falls on the blocked dialog and does nothing.
  for _ in $(seq 12); do
    click 120 3360 1335 495 # Add image
    for _ in $(seq 50); do
      named '^Add images to screensaver list$' && break 2
      sleep 0.1
    done
  done
  named '^Add images to screensaver list$' || fail "no picture chooser"
  chooser=$found
  focus "$chooser"
  while [[ $# -gt 1 ]]; do
    xdotool type --delay 20 "$1"
    xdotool key Return
    # A folder is gone into: the chooser stays, its name box empty again.
    sleep 1
    named '^Add images to screensaver list$' || fail "the picture chooser closed on $1"
    shift
  done
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_for "the picture chooser did not take $1" gone "$chooser"
}
add "$work/app/pic.bmp"
add "$work/trip" "$work/trip/1.bmp"
add "$work/trip/2.bmp"
add "$work/trip/10.bmp"

click 5160 4200 1215 375 # Save

wait_for "no message box after Save" named '^lumorasetup$'
box=$found
cmp "$work/app/lumora.ini" "$work/expected.ini" || fail "lumora.ini not written as expected"

# Close the message, then leave with Exit: the program ends by itself.
focus "$box"
xdotool key Return
wait_for "message box did not close" gone "$box"
click 6600 4200 1095 375 # Exit
wait_for "lumorasetup did not end on Exit" ended
wait "$app_pid" || fail "lumorasetup ended with status $?"
app_pid=
echo "PASS: caption, Add image of a file and a folder through the chooser, Save through a real click, message box titled lumorasetup, Exit"
