#!/usr/bin/env bash
# The uninstall target after `cmake --install`: every installed file gone, the folders the
# install made gone, the folders that were there before kept with what else they hold, and an
# uninstall that may not remove everything says so and keeps its list.
#   uninstall.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source=$2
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
tree() { (cd "$1" && find . | sort); }
uninstall() { cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1; }

# A prefix that already holds folders, one with a file of another program's, one empty.
prefix=$work/home/.local
mkdir -p "$prefix/share/applications" "$prefix/share/man"
touch "$prefix/share/applications/other.desktop"
before=$(tree "$work/home")
cmake --install "$build" --prefix "$prefix" >/dev/null
[[ -x $prefix/bin/lumora ]] || fail "nothing installed"
uninstall || { cat "$work/uninstall.log" >&2; fail "uninstall"; }
diff <(echo "$before") <(tree "$work/home") \
  || fail "uninstalling did not give back the prefix as it was (< before, > after)"
[[ ! -e $build/install_manifest.txt ]] || fail "the list of installed files is kept after uninstalling"
echo "PASS: uninstall removes every installed file and the folders the install made"

# Installed twice: the second install finds the first one's folders there, and they are
# still the install's own.
cmake --install "$build" --prefix "$prefix" >/dev/null
cmake --install "$build" --prefix "$prefix" >/dev/null
uninstall || { cat "$work/uninstall.log" >&2; fail "uninstall after two installs"; }
diff <(echo "$before") <(tree "$work/home") || fail "two installs left folders or files behind"
uninstall || fail "a second uninstall"
grep -q "Nothing to remove" "$work/uninstall.log" || fail "a second uninstall did not say so"
echo "PASS: installed twice, uninstalled at once; then nothing to remove"

# A packager's install into DESTDIR is removed from there, whatever DESTDIR says now.
DESTDIR=$work/package cmake --install "$build" --prefix /usr >/dev/null
[[ -x $work/package/usr/bin/lumora ]] || fail "nothing installed into DESTDIR"
uninstall || { cat "$work/uninstall.log" >&2; fail "uninstall of a DESTDIR install"; }
[[ -z $(find "$work/package" -mindepth 1) ]] || fail "left in DESTDIR: $(find "$work/package")"
echo "PASS: an install into DESTDIR is removed from DESTDIR"

# Someone who may not remove the files (root's install, removed as nobody; or a folder made
# read-only when this runs as an ordinary user) learns which ones, and the lists are kept so
# that uninstalling again as root finishes the job.
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir "$work/record"
cp "$build/install_manifest.txt" "$build/install_folders.txt" "$work/record/"
rm "$build/install_manifest.txt" "$build/install_folders.txt"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod -R a+rX "$work"
  chmod a+w "$work/record"
else
  chmod a-w "$prefix/bin"
fi
if "${as_user[@]}" cmake -DBUILD_DIR="$work/record" -P "$source/cmake/uninstall.cmake" \
  >"$work/denied.log" 2>&1; then
  fail "uninstall without the right to remove the files ended as if done"
fi
grep -q "Could not remove" "$work/denied.log" && grep -q "$prefix/bin/lumora" "$work/denied.log" \
  || { cat "$work/denied.log" >&2; fail "uninstall did not say which files it could not remove"; }
[[ -f $work/record/install_manifest.txt && -x $prefix/bin/lumora ]] \
  || fail "a failed uninstall dropped its list or the files it could not remove"
chmod u+w "$prefix/bin"
cmake -DBUILD_DIR="$work/record" -P "$source/cmake/uninstall.cmake" >/dev/null \
  || fail "uninstalling again with the right to"
diff <(echo "$before") <(tree "$work/home") || fail "uninstalling again left files behind"
echo "PASS: an uninstall that may not remove the files says which, and can be run again"
