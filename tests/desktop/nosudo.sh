#!/usr/bin/env bash
# scripts/demo and scripts/install-deps run by an ordinary user on a machine without sudo, with
# packages missing: they say what to run as root and stop with status 1, before anything needs
# the packages.
#   nosudo.sh SOURCE_DIR
set -euo pipefail

source=$1
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A PATH with the few commands the scripts need to get that far, no sudo, and a dpkg-query
# that finds no package installed.
mkdir "$work/bin"
for command in bash dirname id grep; do
  ln -s "$(command -v "$command")" "$work/bin/$command"
done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod 755 "$work/bin/dpkg-query"
# Copies, which user nobody may read wherever the tree lies.
mkdir -p "$work/tree/scripts"
cp "$source/scripts/install-deps" "$source/scripts/demo" "$work/tree/scripts/"
chmod -R a+rX "$work/tree"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

for script in install-deps demo; do
  status=0
  "${as_user[@]}" env -i HOME="$work" PATH="$work/bin" "$work/tree/scripts/$script" \
    >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 1 ]] || { cat "$work/err" >&2; fail "scripts/$script ended with status $status"; }
  grep -q "Install them as root" "$work/err" \
    && grep -q "^  apt-get update && apt-get install --no-install-recommends .*cmake" "$work/err" \
    || { cat "$work/err" >&2; fail "scripts/$script did not say what to run as root"; }
  ! grep -q "command not found" "$work/err" "$work/out" \
    || { cat "$work/err" >&2; fail "scripts/$script went on without the packages"; }
  echo "PASS: scripts/$script without sudo says what to run as root and stops"
done
