#!/usr/bin/env bash
# The settings dialog over AT-SPI, as a screen reader reads it: lumorasetup on a real X server
# in a D-Bus session of its own with the accessibility bus, read through pyatspi, driven by real
# keys (xdotool). See atspi.py.
#   atspi.sh PATH/TO/lumorasetup
set -euo pipefail

if [[ -z ${LUMORA_ATSPI_SESSION:-} ]]; then
  # A session bus of its own, which starts the accessibility bus on first use; ended with it.
  exec env LUMORA_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi

program=$1
# shellcheck source=../xsession.sh
source "$(dirname "$0")/../xsession.sh"
begin_x_test

start_x 1280x1024x24
export QT_QPA_PLATFORM=xcb
# Qt speaks AT-SPI when the desktop asks for assistive technology; here it is asked outright.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0

mkdir "$work/app"
cp "$program" "$work/app/lumorasetup"
printf 'Heading\r\n 1  5000  1  0  0 \r\n 255  0  0  0  0 \r\n' >"$work/app/lumora.ini"
(cd / && exec "$work/app/lumorasetup") >"$work/app.log" 2>&1 &
app_pid=$!
wait_for "no dialog window" named '^Zorvik Screensaver setup'
focus "$found"

# Debian's own Python, which has pyatspi, whatever python3 comes first on PATH.
/usr/bin/python3 "$(dirname "$0")/atspi.py" lumorasetup 2>"$work/atspi.log" \
  || fail "over AT-SPI (see atspi.log)"
