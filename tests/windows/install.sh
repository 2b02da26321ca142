#!/usr/bin/env bash
# The installer and the installed programs under Wine on Xvfb, in a Wine prefix made afresh, as
# a new Windows user meets them:
# - a silent install puts both programs, the saver again in the system folder, the help text,
#   the sample pictures, a starter lumora.ini that lists them, the Start-menu entry and the
#   uninstaller in place, and tells Apps and Features its size;
# - the system folder's lumora.scr /s shows the sample pictures from the user's own lumora.ini,
#   made from the starter; a second copy (Program Files' saver) ends at once; a key, a click and
#   a mouse movement each end the show (the figures are printed);
# - lumora.scr /c opens the dialog on those settings; the Start-menu's lumorasetup saves the
#   same file, and the saver then shows what it saved; Help opens the help text in the system's
#   text viewer; the colour button opens the system's chooser;
# - the installer's finish page opens the settings;
# - the uninstaller removes what was installed and leaves the user's settings.
#   install.sh BUILD-WINDOWS-FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/helpers.sh
source "$here/helpers.sh"
begin_wine_test wine-install

# A new prefix each run: nothing of an earlier run's installation is left.
rm -rf "$prefix" "$prefix.lock"
start_x 1024x768x24
"$here/wine-run" --prefix="$prefix" cmd /c exit 0

drive_c=$prefix/drive_c
programs=$drive_c/Program\ Files/Lumora
system=$drive_c/windows/system32
own=$drive_c/users/$(id -un)/AppData/Roaming/Lumora/lumora.ini
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumora'
reg_value() { # name: the installer's value, as reg prints it
  "$here/wine-run" --prefix="$prefix" reg query "$key" /v "$1" /reg:64 2>/dev/null |
    tr -d '\r' | awk -v n="$1" '$1 == n { print $3 }'
}
# In the order the starter lists them.
mapfile -t samples < <(cd "$here/../../samples" && LC_ALL=C ls -1 -- *.bmp *.gif *.jpg *.png *.webp *.tif *.heic | LC_ALL=C sort)
installed=("$programs/lumora.scr" "$programs/lumorasetup.exe" "$programs/lumora-decoder.exe"
  "$programs/uninstall.exe" "$programs/lumorahlp.txt" "$programs/lumora.ini"
  "$system/lumora.scr" "$system/lumora-decoder.exe"
  "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Lumora/Lumora Screen Saver Settings.lnk")
for s in "${samples[@]}"; do installed+=("$programs/samples/$s"); done

# --- The silent install.
run "$work" "$build/lumora-1.00-setup.exe" /S
finish "the installer"
for f in "${installed[@]}"; do
  [[ -s $f ]] || fail "the installer did not make ${f#"$drive_c/"}"
done
cmp -s "$build/lumora.scr" "$system/lumora.scr" || fail "the saver in the system folder is not the one built"
starter=$(tr -d '\r' <"$programs/lumora.ini")
[[ $(sed -n 4p <<<"$starter") == "\"C:\\Program Files\\Lumora\\samples\\${samples[0]}\"" ]] ||
  fail "the starter lumora.ini does not list the installed samples: $starter"
size=$(reg_value EstimatedSize)
kb=$(du -sk --apparent-size "$programs" | cut -f1)
(( size > 0 && size >= kb * 9 / 10 )) || fail "EstimatedSize is $size, the programs' folder $kb kB"
echo "PASS: the silent install put the programs, the saver in system32, the help text, ${#samples[@]} samples and a starter lumora.ini in place; EstimatedSize $((size)) kB"

# --- The saver, as Screen Saver Settings starts it.
watch_end() { # window: from before the input on, notes when the window went ($work/gone) and
  # when the process ended ($work/ended); xdotool's own time (100 ms after a click) is not the
  # show's
  rm -f "$work/gone" "$work/ended"
  (while viewable "$1"; do sleep 0.002; done && date +%s%N >"$work/gone") &
  watchers=($!)
  (while [[ $(awk '{ print $3 }' "/proc/$app_pid/stat" 2>/dev/null || echo Z) != Z ]]; do
    sleep 0.002
  done && date +%s%N >"$work/ended") &
  watchers+=($!)
}
# Every viewable window on the screen, its title and process, for a failure's message.
windows_shown() {
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    printf '%s "%s" pid %s; ' "$w" "$(xdotool getwindowname "$w")" "$(xdotool getwindowpid "$w" 2>/dev/null)"
  done
  echo "the show's pid $app_pid"
}
show_timing() { # how: key, click or move; the saver in the system folder, ended so
  run "$system" lumora.scr /s
  wait_for "the show did not come up" shown '^lumora$'
  local window=$found
  # The first picture covers the screen's middle: neither black nor the notice's grey.
  wait_for "the show showed no picture" eval '[[ $(pixel 512 384) != "0 0 0" && $(pixel 512 384) != "32 32 32" ]]'
  focus "$window"
  local sent
  watch_end "$window"
  case $1 in
  key) sent=$(date +%s%N) && xdotool key a ;;
  click) sent=$(date +%s%N) && xdotool click 1 ;;
  move)
    # The first movement only records where the pointer is; a later one ends the show. Each is
    # over the show's own window, which nothing covers. A hand on a mouse moves it in strokes,
    # many positions close together: here two, 50 ms apart, then a pause. A lone position can
    # be one the window takes for the pointer coming in, not for a movement.
    local x=300 step=0
    until [[ -s $work/gone ]]; do
      ((x < 1000)) || fail "the mouse's movements did not end the show (pointer: $(xdotool getmouselocation 2>&1), window $window: $(xwininfo -id "$window" 2>&1 | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' '); shown: $(windows_shown))"
      sent=$(date +%s%N)
      xdotool mousemove "$((x + step))" 300
      pointer_in "$window" || ! viewable "$window" ||
        fail "the pointer at $((x + step)) 300 is not over the show's window $window but $(xdotool getmouselocation 2>&1); shown: $(windows_shown)"
      if ((step == 0)); then
        step=5
        for _ in $(seq 5); do [[ -s $work/gone ]] && break; sleep 0.01; done
      else
        step=0 x=$((x + 40))
        for _ in $(seq 100); do [[ -s $work/gone ]] && break; sleep 0.01; done
      fi
    done
    ;;
  esac
  finish "lumora.scr /s after a $1"
  wait "${watchers[@]}"
  local window_ms=$((($(cat "$work/gone") - sent) / 1000000)) process_ms=$((($(cat "$work/ended") - sent) / 1000000))
  echo "  after a $1: the window went in $window_ms ms, the process ended in $process_ms ms"
  # Generous bounds for a busy machine; the figures above are what counts.
  ((window_ms < 1000 && process_ms < 1500)) || fail "the show took too long to end after a $1"
}
show_timing key
cmp -s "$own" "$programs/lumora.ini" || fail "the user's lumora.ini is not the starter's copy"
echo "PASS: system32's lumora.scr /s showed the samples from the user's lumora.ini, made from the starter"

# Two installed copies are one program: the second ends at once, the show stays.
run "$system" lumora.scr /s
wait_for "the show did not come up" shown '^lumora$'
first_show=$found first_pid=$app_pid
run "$programs" lumora.scr /S
finish "Program Files' lumora.scr /S beside system32's"
viewable "$first_show" || fail "the second copy ended the first"
app_pid=$first_pid
focus "$first_show"
xdotool key a
finish "lumora.scr /s"
echo "PASS: Program Files' saver ended at once while system32's ran"
show_timing click
show_timing move
echo "PASS: a key, a click and a mouse movement each ended the show (figures above)"

# --- The settings, from Screen Saver Settings' Settings button and from the Start menu.
run "$system" lumora.scr /c
wait_for "lumora.scr /c opened no dialog" named "$dialog_caption"
dialog=$found
click "$dialog" 6600 4200 1095 375 # Exit
finish "lumora.scr /c after Exit"
echo "PASS: system32's lumora.scr /c opened the dialog"

single=$(pixel 900 700)
run "$programs" lumorasetup.exe
wait_for "the Start menu's lumorasetup opened no dialog" named "$dialog_caption"
dialog=$found
click "$dialog" 2160 4200 300 255 # Tile images, in the frame at 2040 3240
click "$dialog" 5160 4200 1215 375 # Save
wait_for "no message box after Save" named '^lumorasetup$'
box=$found
focus "$box"
xdotool key Return
wait_for "the message box did not close" gone "$box"
[[ $(tr -d '\r' <"$own" | sed -n 3p) == " 65535  1  0  0  0 " ]] ||
  fail "Save did not write tiles into the user's lumora.ini: $(sed -n 3p "$own")"
cmp -s "$programs/lumora.ini" <(printf '%s\n' "$starter" | sed 's/$/\r/') ||
  fail "Save changed the starter beside the programs"
[[ ! -e $system/lumora.ini ]] || fail "a lumora.ini was made in system32"
# Help shows the installed help text in the system's text viewer.
click "$dialog" 120 4080 1335 495 # Help
wait_for "Help opened no text viewer" named 'lumorahlp'
viewer=$found
focus "$viewer"
xdotool key alt+F4
wait_for "the text viewer did not close" gone "$viewer"
# The colour button opens Windows' own chooser (Wine's is titled "Color"; Qt's would say
# "Select Color").
click "$dialog" 6360 3360 1335 375 # Colour
wait_for "the colour button opened no system chooser" named '^Color$'
chooser=$found
focus "$chooser"
xdotool key Escape
wait_for "the colour chooser did not close" gone "$chooser"
click "$dialog" 6600 4200 1095 375 # Exit
finish "lumorasetup.exe after Exit"
# The saver shows what the Start menu's copy saved: four tiles, the first in the top left.
run "$system" lumora.scr /s
wait_for "the show did not come up" named '^lumora$'
window=$found
wait_for "no picture in the top left tile" eval '[[ $(pixel 256 192) != "0 0 0" ]]'
[[ $(pixel 900 700) != "$single" ]] || fail "the saver did not show the tiles that lumorasetup saved"
focus "$window"
xdotool key a
finish "lumora.scr /s"
echo "PASS: lumorasetup from the Start menu saved the user's lumora.ini, and system32's saver showed it; Help opened the help text, the colour button the system's chooser"

# --- The finish page's choice opens the settings.
run "$work" "$build/lumora-1.00-setup.exe"
wait_for "the installer showed no window" named '^Lumora 1.00 Setup'
installer=$found
focus "$installer"
xdotool key Return # Install, into the folder it had
# The finish page comes when the files are in; Finish (Enter) with its choice ticked.
until named "$dialog_caption"; do
  viewable "$installer" || fail "the installer ended without opening the settings"
  focus "$installer"
  xdotool key Return
  for _ in $(seq 10); do named "$dialog_caption" && break; sleep 0.2; done
done
finish "the installer after Finish"
dialog=$found
focus "$dialog"
click "$dialog" 6600 4200 1095 375 # Exit
wait_for "the settings did not close" gone "$dialog"
echo "PASS: the finish page's \"Open Lumora settings\" opened the settings"

# --- The uninstaller, once every program started here has ended (Windows does not remove a
# program's file while it runs).
timeout 120 wineserver -w || fail "programs of the prefix still run: $(winedbg --command 'info proc' 2>/dev/null)"
run "$work" "$programs/uninstall.exe" /S
finish "the uninstaller"
for f in "${installed[@]}" "$programs"; do
  wait_for "the uninstaller left ${f#"$drive_c/"}" test ! -e "$f"
done
[[ -s $own ]] || fail "the uninstaller removed the user's settings"
[[ -z $(reg_value InstallLocation) ]] || fail "the uninstaller left its entry in Apps and Features"
echo "PASS: the uninstaller removed the programs, samples, help and starter; the user's lumora.ini stays"
