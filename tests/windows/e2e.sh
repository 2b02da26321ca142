#!/usr/bin/env bash
# The Windows programs end to end, under Wine on a real X server (Xvfb) with real input:
# - both programs need no DLL that Windows lacks, and carry version 1.00, name and icon;
# - lumora.scr /S shows the picture that a Windows-1252 lumora.ini beside it names by a Windows
#   path holding a non-ASCII letter, and a key ends it with status 0;
# - lumora.scr /p with no lumora.ini ends by itself, saying why on its standard error;
# - lumorasetup.exe opens its dialog on a lumora.ini in Windows-1252, and Save writes exactly
#   the file's own form of it;
# - a Save on a full disk (a full tmpfs mapped as drive T:) reports "Disk full" (error 61) and
#   keeps the old file whole.
# The installer and the installed programs are install.sh's.
#   e2e.sh BUILD-WINDOWS-FOLDER [SCREENSHOT.png]
# The optional screenshot is the show's screen, for the demo.
set -euo pipefail

build=$(cd "$1" && pwd)
screenshot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/helpers.sh
source "$here/helpers.sh"
begin_wine_test wine
mounted=
end_script() {
  rm -f "$prefix/dosdevices/t:"
  [[ -n $mounted ]] && umount "$mounted"
  rm -rf "$prefix/drive_c/lumora-e2e"
}

start_x 1024x768x24

# --- The programs as files: linked statically, every DLL they import is one of Windows' own
# (the ones Wine's system folder holds, or an API set), and their version resources.
"$here/wine-run" --prefix="$prefix" cmd /c exit 0 # the prefix, made once
for exe in lumora.scr lumorasetup.exe lumora-decoder.exe; do
  while read -r dll; do
    [[ $dll == api-ms-win-* ]] && continue
    [[ -n $(find "$prefix/drive_c/windows/system32" -maxdepth 1 -iname "$dll") ]] ||
      fail "$exe needs $dll, which Windows does not have"
  done < <(x86_64-w64-mingw32-objdump -p "$build/$exe" | sed -n 's/^\tDLL Name: //p')
  version=$(wrestool -x --raw -t16 "$build/$exe" | strings -el | tr '\n' '|')
  # The setup program names itself; the saver and the helper are Lumora's.
  case $exe in
  lumorasetup.exe)
    names=("ProductName|lumorasetup|" "InternalName|lumorasetup|"
      "FileDescription|Setup files for LM screensavers|") ;;
  *) names=("ProductName|Lumora|" "InternalName|$exe|") ;;
  esac
  for want in "FileVersion|1.00|" "ProductVersion|1.00|" "OriginalFilename|$exe|" "${names[@]}"; do
    [[ $version == *"$want"* ]] || fail "$exe's version resource lacks $want: $version"
  done
  # Qt gives its windows the icon of this name.
  wrestool -l -t14 --name=IDI_ICON1 "$build/$exe" | grep -q group_icon ||
    fail "$exe has no icon named IDI_ICON1: $(wrestool -l -t14 "$build/$exe")"
done
[[ $(wrestool -x --raw -t16 "$build/lumora.scr" | strings -el) == *"screen saver"* ]] ||
  fail "lumora.scr's description does not say it is a screen saver"
echo "PASS: lumora.scr, lumorasetup.exe and lumora-decoder.exe import only Windows' DLLs and carry version 1.00, their names and the icon Qt's windows take (IDI_ICON1)"

# A red picture in a folder whose name holds a letter outside ASCII: C:\lumora-e2e\Zoë.
pictures=$prefix/drive_c/lumora-e2e/Zoë
mkdir -p "$pictures"
ppmmake red 64 48 | ppmtobmp >"$pictures/red.bmp" 2>/dev/null
# "Zoë" in Windows-1252, as a Windows installation writes it.
zoe='Zo\xeb'
picture="C:\\\\lumora-e2e\\\\$zoe\\\\red.bmp"

# --- The show.
mkdir "$work/saver"
cp "$build/lumora.scr" "$build/lumora-decoder.exe" "$work/saver/"
printf "Sommer bei $zoe\r\n 1  5000  0  1  0 \r\n 65535  0  0  0  0 \r\n$picture\r\n \r\n" \
  >"$work/saver/lumora.ini"
run "$work/saver" lumora.scr /S
wait_for "the show did not show the picture" is_pixel 512 384 "255 0 0"
is_pixel 20 20 "255 0 0" || fail "the picture does not cover the screen: $(pixel 20 20) at 20 20"
if [[ -n $screenshot ]]; then
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
fi
# With no window manager the key goes where the X focus is: on the show's window, under the
# pointer.
eval "$(xdotool getmouselocation --shell 2>/dev/null | grep '^WINDOW=')"
focus "$WINDOW"
# A letter: space would press the focused About button.
xdotool key a
finish "lumora.scr /S after a key"
echo "PASS: lumora.scr /S showed C:\\lumora-e2e\\Zoë\\red.bmp from a Windows-1252 lumora.ini, a key ended it with status 0"

# --- The preview of a copy with no lumora.ini yet. Windows starts "/p" whenever the saver is
# picked in Screen Saver Settings: it ends by itself, with no box, and says why on its standard
# error.
mkdir "$work/bare"
cp "$build/lumora.scr" "$build/lumora-decoder.exe" "$work/bare/"
run "$work/bare" lumora.scr /p 1234
wait_for "lumora.scr /p without lumora.ini waited for an answer" ended
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 1)) || fail "lumora.scr /p without lumora.ini ended with status $status"
grep -q 'File not found: .*lumora\.ini' "$work/app.log" || fail "lumora.scr /p did not say which file it lacks"
echo "PASS: lumora.scr /p with no lumora.ini ended by itself with status 1 and said why on its standard error"

# --- The dialog's Save.
setup_session() { # folder old-bytes: the dialog in a copy of lumorasetup.exe in the folder
  cp "$build/lumorasetup.exe" "$build/lumora-decoder.exe" "$1/"
  printf "$2" >"$1/lumora.ini"
  run "$1" lumorasetup.exe
  wait_for "no dialog window" named "$dialog_caption"
  dialog=$found
}

# Commas between the values: Save writes the file's own form, the texts as they came.
old="Sommer bei $zoe \x96 1\r\n1,5000,1,1,0\r\n255,0,0,0,0\r\n$picture\r\n$zoe am Strand\r\n"
expected="Sommer bei $zoe \x96 1\r\n 1  5000  1  1  0 \r\n 255  0  0  0  0 \r\n$picture\r\n"
expected+="$zoe am Strand\r\n"
mkdir "$work/setup"
setup_session "$work/setup" "$old"
click "$dialog" 5160 4200 1215 375 # Save
wait_for "no message box after Save" named '^lumorasetup$'
box=$found
printf "$expected" >"$work/expected.ini"
cmp "$work/setup/lumora.ini" "$work/expected.ini" || {
  od -c "$work/setup/lumora.ini" | head -n 20 >&2
  fail "Save did not write the expected bytes"
}
focus "$box"
xdotool key Return
wait_for "the message box did not close" gone "$box"
click "$dialog" 6600 4200 1095 375 # Exit
finish "lumorasetup.exe after Exit"
echo "PASS: lumorasetup.exe opened a Windows-1252 lumora.ini, Save wrote the exact bytes"

# --- Save on a full disk.
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: the full disk needs a tmpfs mounted, which only root may do here (CI runs as root)"
  exit 0
fi
mkdir "$work/full"
if ! mount -t tmpfs -o size=64m tmpfs "$work/full"; then
  echo "SKIP: the full disk needs a tmpfs mounted, which this machine refuses even root"
  exit 0
fi
mounted=$work/full
ln -s "$work/full" "$prefix/dosdevices/t:"
mkdir "$work/full/app"
setup_session "$work/full/app" "$old"
# Every page of the drive taken, after the program and its settings are in.
dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true
click "$dialog" 5160 4200 1215 375 # Save
wait_for "no message box after Save on a full disk" named '^lumorasetup$'
box=$found
text=$(box_text "$box")
[[ $text == *"Disk full"* ]] || fail "the message after a full disk's Save says: $text"
printf "$old" >"$work/old.ini"
cmp "$work/full/app/lumora.ini" "$work/old.ini" || fail "the full disk's Save changed lumora.ini"
left=$(cd "$work/full/app" && LC_ALL=C ls -A | tr '\n' ' ')
[[ $left == "lumora-decoder.exe lumora.ini lumorasetup.exe " ]] || fail "the full disk's Save left: $left"
focus "$box"
xdotool key Return
wait_for "the message box did not close" gone "$box"
click "$dialog" 6600 4200 1095 375 # Exit
finish "lumorasetup.exe after Exit"
echo "PASS: Save on a full drive T: reported \"Disk full\" (61) and kept the old lumora.ini"
