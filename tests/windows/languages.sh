#!/usr/bin/env bash
# The Windows programs in the user's language, under Wine on Xvfb, after a silent install into
# a Wine prefix made afresh. Wine takes the user's language (the display language Windows'
# GetUserPreferredUILanguages reports, which Qt's QLocale::uiLanguages reads) from the locale of
# LC_ALL; the locales are made for the test, so the machine needs none of its own.
# - German: the installer's window is German; it installs ours and Qt's translations and the
#   help texts; the build's own lumorasetup (a copy that runs where it lies) and system32's
#   lumora.scr /c show the dialog in German; a Yes/No box has our German text and Qt's own
#   "Ja" and "Nein"; Help opens the German help text.
# - Russian, a language Lumora has no texts for: the dialog is in English.
#   languages.sh BUILD-WINDOWS-FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/helpers.sh
source "$here/helpers.sh"
begin_wine_test wine-languages

export LOCPATH=$work/locales
mkdir "$LOCPATH"
for locale in de_DE ru_RU; do
  localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" ||
    fail "localedef could not make $locale.UTF-8 (Debian's locales package has its sources)"
done
in_language() { # locale folder program arguments...: starts the program with that user language
  # A new wineserver reads the language afresh.
  wineserver -k 2>/dev/null || true
  LC_ALL=$1 run "${@:2}"
}

rm -rf "$prefix" "$prefix.lock"
start_x 1024x768x24
"$here/wine-run" --prefix="$prefix" cmd /c exit 0
system=$prefix/drive_c/windows/system32
# The installer speaks German too; Escape cancels it before it installs anything.
in_language de_DE.UTF-8 "$work" "$build/lumora-1.00-setup.exe"
wait_for "the installer showed no German window" named '^Installation von Lumora'
focus "$found"
xdotool key Escape
wait_for "the installer did not end on Escape" ended
wait "$app_pid" || true
app_pid=
echo "PASS: under a German Windows the installer's window was German"
wineserver -k 2>/dev/null || true
run "$work" "$build/lumora-1.00-setup.exe" /S
finish "the installer"
# The translations and help texts, installed beside the programs. A Notepad before Windows 10
# reads a UTF-8 text as UTF-8 only with its mark; every line ends in CR LF.
programs=$prefix/drive_c/Program\ Files/Lumora
for language in de fr es it pt_BR nl pl ja zh_CN; do
  for f in "translations/lumora_$language.qm" "translations/qtbase_$language.qm"; do
    [[ -s $programs/$f ]] || fail "the installer did not install $f"
  done
  help=$programs/lumorahlp.$language.txt
  [[ $(head -c 3 "$help" | od -An -tx1 | tr -d ' \n') == efbbbf ]] ||
    fail "lumorahlp.$language.txt does not begin with the UTF-8 mark"
  [[ $(grep -c $'\r$' "$help") -eq $(wc -l <"$help") ]] ||
    fail "lumorahlp.$language.txt has lines that do not end in CR LF"
done
echo "PASS: the installer put ours and Qt's translations and the help texts (UTF-8 marked, CR LF) in nine languages beside the programs"

german='^Zorvik Bildschirmschoner einrichten'
in_language de_DE.UTF-8 "$build" lumorasetup.exe
wait_for "the build's lumorasetup showed no German dialog" named "$german"
dialog=$found
click "$dialog" 6600 4200 1095 375 # Beenden (Exit)
finish "lumorasetup.exe after Exit"
echo "PASS: the build's own lumorasetup, under a German Windows, showed its dialog in German"

in_language de_DE.UTF-8 "$system" lumora.scr /c
wait_for "system32's lumora.scr /c showed no German dialog" named "$german"
dialog=$found
# A right click on the first picture asks whether to remove it: our text, Qt's buttons.
click "$dialog" 120 1560 5175 200 # the list's first row
xdotool click 3
wait_for "a right click on a picture asked nothing" named '^lumora$'
box=$found
text=$(box_text "$box")
[[ $text == *"Dieses Bild aus dem Bildschirmschoner entfernen"* ]] ||
  fail "the question is not in German: $text"
[[ $text == *Ja* && $text == *Nein* ]] || fail "Qt's own buttons are not in German: $text"
focus "$box"
xdotool key Escape
wait_for "the question did not close" gone "$box"
click "$dialog" 120 4080 1335 495 # Hilfe (Help)
wait_for "Help opened no German help text" named 'lumorahlp\.de'
viewer=$found
focus "$viewer"
xdotool key alt+F4
wait_for "the text viewer did not close" gone "$viewer"
click "$dialog" 6600 4200 1095 375 # Beenden (Exit)
finish "lumora.scr /c after Exit"
echo "PASS: system32's lumora.scr /c, under a German Windows, showed the dialog in German, Qt's Ja and Nein, and the German help text"

in_language ru_RU.UTF-8 "$build" lumorasetup.exe
wait_for "under a Russian Windows the dialog was not the English one" named "$dialog_caption"
dialog=$found
click "$dialog" 6600 4200 1095 375 # Exit
finish "lumorasetup.exe after Exit"
echo "PASS: under a Russian Windows, a language without texts of ours, the dialog was in English"
