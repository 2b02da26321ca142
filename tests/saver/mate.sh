#!/usr/bin/env bash
# The real mate-screensaver runs Lumora from a per-user install (--prefix ~/.local), as an
# ordinary user: activated, our picture fills the screen; deactivated, it is gone and so is the
# saver. mate-screensaver runs savers only from a few system folders, so the one root step the
# README gives (a link in /usr/libexec/xscreensaver) is made in a mount namespace of the test's
# own, where it touches nothing of the machine.
#   mate.sh BUILD_DIR
set -euo pipefail

build=$1
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: mate-screensaver from a per-user install needs root (a link in a system folder)"
  exit 0
fi
if ! command -v mate-screensaver >/dev/null; then
  echo "FAIL: mate-screensaver is not installed (scripts/install-deps installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/session.log ]] && sed 's/^/  | /' "$work/session.log" >&2
  exit 1
}

home=$work/home
cmake --install "$build" --prefix "$home/.local" >/dev/null
# A green picture, listed in the settings beside the programs.
printf 'P6\n64 48\n255\n' >"$work/green.ppm"
head -c $((64 * 48)) /dev/zero | tr '\0' '\n' | while read -r _; do printf '\0\377\0'; done \
  >>"$work/green.ppm"
pnmtopng "$work/green.ppm" >"$home/green.png"
printf 'Green\r\n 1  20000  0  1  0 \r\n 255  0  0  0  0 \r\n%s\r\n \r\n' "$home/green.png" \
  >"$home/.local/bin/lumora.ini"
mkdir -p "$work/savers" "$home/.config"
ln -s "$home/.local/bin/lumora" "$work/savers/lumora"
chown -R nobody:nogroup "$home"

display=:$((200 + $$ % 300))
Xvfb "$display" -screen 0 640x480x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
chmod 755 "$work"

# What runs as the user, inside the namespace: the session bus, mate-screensaver with Lumora
# as its one theme, then the checks.
cat >"$work/session.sh" <<'EOS'
set -euo pipefail
centre() { # the colour at the screen's centre, as "R G B"
  xwd -root -silent | xwdtopnm 2>/dev/null | pamcut -left 320 -top 240 -width 1 -height 1 \
    | pnmtoplainpnm | tail -n1 | xargs
}
saver_running() {
  for exe in /proc/[0-9]*/exe; do
    [[ $(readlink "$exe" 2>/dev/null) == "$HOME/.local/bin/lumora" ]] && return 0
  done
  return 1
}
wait_until() { # what command...: polls for up to 30 s
  local what=$1 end=$((SECONDS + 30))
  shift
  while [[ $SECONDS -lt $end ]]; do
    "$@" && return 0
    sleep 0.2
  done
  echo "timed out: $what" >&2
  return 1
}
is_green() { [[ $(centre) == "0 255 0" ]]; }
not_green() { ! is_green; }
not_running() { ! saver_running; }

gsettings set org.mate.screensaver mode single
gsettings set org.mate.screensaver themes "['screensavers-lumora']"
gsettings set org.mate.screensaver lock-enabled false
mate-screensaver --no-daemon --debug >"$HOME/mate.log" 2>&1 &
mate=$!
trap 'kill "$mate" 2>/dev/null; wait "$mate" 2>/dev/null || true' EXIT
wait_until "mate-screensaver answers" timeout 10 mate-screensaver-command --query >/dev/null 2>&1
timeout 20 mate-screensaver-command --activate
wait_until "the saver runs" saver_running
wait_until "the picture on screen" is_green
timeout 20 mate-screensaver-command --deactivate
wait_until "the picture gone" not_green
wait_until "the saver ended" not_running
echo "mate-screensaver ran Lumora and ended it"
EOS

# The user's PATH lacks ~/.local/bin, as a session's may: the link is what mate-screensaver finds.
unshare --mount --propagation private -- bash -c '
  mount --bind "$1/savers" /usr/libexec/xscreensaver
  exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- env -i HOME="$1/home" \
    PATH=/usr/bin:/bin DISPLAY="$2" XDG_CONFIG_HOME="$1/home/.config" \
    XDG_DATA_DIRS="$1/home/.local/share:/usr/local/share:/usr/share" \
    XDG_DATA_HOME="$1/home/.local/share" GSETTINGS_BACKEND=keyfile \
    dbus-run-session -- bash "$1/session.sh"
' mate "$work" "$display" >"$work/session.log" 2>&1 \
  || { [[ -f $home/mate.log ]] && grep -i -E 'command|theme|job' "$home/mate.log" | tail -20 >&2; fail "mate-screensaver did not run Lumora as it should"; }
cat "$work/session.log"
echo "PASS: mate-screensaver runs Lumora from a per-user install"
