#!/usr/bin/env bash
# The Debian package that scripts/package makes: lintian finds no error in it, it holds what
# `cmake --install --prefix /usr` installs (manual pages compressed, Debian's own files
# added), its fields, and the packaged programs run from where it puts them.
#   package.sh DEB BUILD_DIR
set -euo pipefail

deb=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Errors fail; warnings are shown, and the package's overrides say why each one it has is kept.
lintian --fail-on error "$deb" || fail "lintian found errors in $deb"
echo "PASS: lintian"

DESTDIR="$work/install" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$work/install" && find . \( -type f -o -type l \) | sed 's|^\./|/|;s|\(/man/man[1-8]/.*\.[1-8]\)$|\1.gz|' | sort)
expected=$(sort <<EOT
$installed
/usr/share/doc/lumora/changelog.Debian.gz
/usr/share/doc/lumora/copyright
/usr/share/lintian/overrides/lumora
EOT
)
packaged=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort)
diff <(echo "$expected") <(echo "$packaged") \
  || fail "the package's files differ from a /usr install (< installed, > packaged)"
echo "PASS: the package's files are those of a /usr install"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == lumora && $(field Version) == "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")-1" ]] \
  || fail "name or version: $(field Package) $(field Version)"
[[ $(field Section) == x11 && $(field Priority) == optional ]] || fail "section or priority"
depends=$(field Depends)
# libheif is loaded by name, so no tool sees it in the programs; Qt and the readers are linked.
for package in libheif1 libqt6widgets6 libjpeg62-turbo libpng16-16 libtiff6 libwebp7 libxcb1; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[[ $(field Description | wc -l) -ge 4 ]] || fail "the description has no long text"
echo "PASS: the package's fields"

# The programs as the package lays them out: each runs, also through the hosts' link, and the
# help text lies where they look for it.
dpkg-deb --extract "$deb" "$work/root"
usr=$work/root/usr
[[ $("$usr/bin/lumora" --version) == "lumora 1.00" ]] || fail "the packaged lumora does not run"
[[ $("$usr/libexec/xscreensaver/lumora" --version) == "lumora 1.00" ]] \
  || fail "the packaged hosts' link does not run"
[[ $("$usr/bin/lumorasetup" --version) == "lumorasetup 1.00" ]] \
  || fail "the packaged lumorasetup does not run"
grep -qx "Exec=/usr/bin/lumorasetup" "$usr/share/applications/lumorasetup.desktop" \
  || fail "the menu entry does not start /usr/bin/lumorasetup"
echo "PASS: the packaged programs run"
