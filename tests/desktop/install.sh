#!/usr/bin/env bash
# `cmake --install` as a packager runs it (--prefix /usr with DESTDIR) and as a user does
# (--prefix ~/.local): the files in place, the validators content, the desktop entries naming
# the installed programs, and the installed programs keeping their settings in the user's
# folder when they lie in one the user cannot write.
#   install.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expected_files() { # prefix: the files and links under it, as a sorted list
  sort <<EOT
$1/bin/lumora
$1/bin/lumora-decoder
$1/bin/lumorasetup
$1/libexec/xscreensaver/lumora
$1/share/applications/lumorasetup.desktop
$1/share/applications/screensavers/lumora.desktop
$1/share/icons/hicolor/scalable/apps/lumora.svg
$1/share/lumora/lumorahlp.txt
$(for language in de es fr it ja nl pl pt_BR zh_CN; do
  echo "$1/share/lumora/lumorahlp.$language.txt"
done)
$(for language in de es fr it ja nl pl pt_BR zh_CN; do
  echo "$1/share/lumora/translations/lumora_$language.qm"
done)
$1/share/man/man1/lumora.1
$1/share/man/man1/lumorasetup.1
$1/share/metainfo/example.zorvik.Lumora.metainfo.xml
$1/share/xscreensaver/config/lumora.xml
EOT
}

check_tree() { # destdir prefix top: what is under top, installed for prefix into destdir
  local prefix=$2 dir=$1$2 root=$3
  diff <(expected_files "$dir") <(find "$root" \( -type f -o -type l \) | sort) \
    || fail "installed files differ from the list (< expected, > installed)"
  [[ $(readlink "$dir/libexec/xscreensaver/lumora") == ../../bin/lumora ]] \
    || fail "the hosts' saver is not a link to bin/lumora"
  [[ $("$dir/libexec/xscreensaver/lumora" --version) == "lumora 1.00" ]] \
    || fail "the hosts' saver does not run"
  desktop-file-validate "$dir/share/applications/lumorasetup.desktop" \
    "$dir/share/applications/screensavers/lumora.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$dir/share/metainfo/example.zorvik.Lumora.metainfo.xml" \
    || fail "appstreamcli validate"
  appstreamcli validate-tree --no-net "$root" >/dev/null || fail "appstreamcli validate-tree"
  grep -qx "Exec=$prefix/bin/lumorasetup" "$dir/share/applications/lumorasetup.desktop" \
    || fail "the menu entry does not start $prefix/bin/lumorasetup"
  # mate-screensaver gives its window through XSCREENSAVER_WINDOW; --root draws in it. It
  # takes no path outside its own folders, so the entry names the program, which it finds in
  # libexec/xscreensaver (tests/saver/mate.sh runs the real one).
  grep -qx "Exec=lumora --root" "$dir/share/applications/screensavers/lumora.desktop" \
    || fail "mate-screensaver's entry does not run lumora with --root"
  grep -qx "TryExec=$prefix/bin/lumora" "$dir/share/applications/screensavers/lumora.desktop" \
    || fail "mate-screensaver's entry is not hidden once $prefix/bin/lumora is gone"
  grep -q '<command arg="--root"/>' "$dir/share/xscreensaver/config/lumora.xml" \
    || fail "XScreenSaver's description does not run the saver with --root"
  # Every format the readers take, in each text that lists them.
  for text in "$dir/share/man/man1/lumora.1" "$dir/share/man/man1/lumorasetup.1" \
    "$dir/share/metainfo/example.zorvik.Lumora.metainfo.xml" "$dir"/share/lumora/lumorahlp*.txt; do
    for format in BMP GIF JPEG PNG WebP TIFF HEIC HEIF AVIF; do
      grep -qw "$format" "$text" || fail "$text does not name $format"
    done
  done
  for page in lumora lumorasetup; do
    warnings=$(groff -man -ww -z "$dir/share/man/man1/$page.1" 2>&1)
    [[ -z $warnings ]] || fail "$page.1: $warnings"
  done
}

# A package's files.
DESTDIR="$work/package" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$work/package" /usr "$work/package"
echo "PASS: --prefix /usr with DESTDIR"

# A user's own.
cmake --install "$build" --prefix "$work/home/.local" >/dev/null
check_tree "" "$work/home/.local" "$work/home"
echo "PASS: --prefix ~/.local"

# The packaged programs in a folder the user cannot write, a system-wide default beside
# them: each program makes the user's settings from it on its first start. Run as nobody
# when this is root, whom permissions do not bind.
bin=$work/package/usr/bin
printf 'System default\r\n 1  7000  1  0  0 \r\n 255  0  0  0  0 \r\n' >"$bin/lumora.ini"
# Read-only for its owner too: run by an ordinary user, the test owns the file it made.
chmod 444 "$bin/lumora.ini"
chmod 555 "$bin"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod -R a+rX "$work"
fi
mkdir -m 777 "$work/config-saver" "$work/config-setup"
user_env() { # config-folder: the command prefix for a program of that user, with no display
  env=(env -u DISPLAY -u WAYLAND_DISPLAY -u XSCREENSAVER_WINDOW -u XDG_RUNTIME_DIR HOME="$work"
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$1" "${as_user[@]}")
}
# The declined preview reads the settings and ends. Started as the hosts start it, through the
# link, it still keeps its settings by bin/ and not by the link.
user_env "$work/config-saver"
"${env[@]}" "$work/package/usr/libexec/xscreensaver/lumora" /P || fail "lumora /P ended with status $?"
cmp "$bin/lumora.ini" "$work/config-saver/lumora/lumora.ini" \
  || fail "lumora did not make the user's settings from the default"
# The dialog stays open: it has made the file once it shows.
user_env "$work/config-setup"
# Started straight from here, so that its id is the program's own and kill reaches it.
"${env[@]}" "$bin/lumorasetup" &
setup=$!
for _ in $(seq 150); do
  [[ -s $work/config-setup/lumora/lumora.ini ]] && break
  sleep 0.2
done
kill "$setup" 2>/dev/null || true
wait "$setup" 2>/dev/null || true
cmp "$bin/lumora.ini" "$work/config-setup/lumora/lumora.ini" \
  || fail "lumorasetup did not make the user's settings from the default"
[[ ! -e $bin/lumora.ini.new && $(ls -A "$bin" | wc -l) -eq 4 ]] || fail "files added to $bin"
echo "PASS: installed in a folder the user cannot write, both programs use ~/.config/lumora"

# Another user installs from this build folder, which that user may not write: nothing of the
# install may need to write there.
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: installing from a build folder the user cannot write needs root (to be another user)"
  exit 0
fi
mkdir -m 777 "$work/other"
listed=$build/install_manifest.txt
before=$(stat -c %Y "$listed" 2>/dev/null || echo none)
setpriv --reuid=nobody --regid=nogroup --clear-groups -- env HOME="$work/other" \
  cmake --install "$build" --prefix "$work/other/.local" >"$work/other.log" 2>&1 \
  || { cat "$work/other.log" >&2; fail "installing as nobody from $build"; }
check_tree "" "$work/other/.local" "$work/other/.local"
[[ $(stat -c %Y "$listed" 2>/dev/null || echo none) == "$before" ]] \
  || fail "installing as nobody wrote into $build"
grep -q "Not kept: install_manifest.txt" "$work/other.log" \
  || fail "installing as nobody did not say that the list of installed files is not kept"
echo "PASS: installed by another user from a build folder that user cannot write"
