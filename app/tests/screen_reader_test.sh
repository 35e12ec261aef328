#!/usr/bin/env bash
# The program on a real desktop with its accessibility bus: Xvfb with openbox (tools/x-display.sh), a session
# D-Bus that starts the AT-SPI bus on demand, and screen_reader_client.py asking the bus what a screen reader
# would.
#   screen_reader_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
unset QT_QPA_PLATFORMTHEME
export PROGRAM=$1 CLIENT=$here/screen_reader_client.py WORK=$work
# Inside the session bus: the program, then the client; the session ends with them.
bash "$here/../../tools/x-display.sh" --window-manager dbus-run-session -- bash -c '
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
    app=$!
    status=0
    /usr/bin/python3 "$CLIENT" || status=$?
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    if ((status)); then echo "--- program"; cat "$WORK/program.log"; fi
    exit $status
'
