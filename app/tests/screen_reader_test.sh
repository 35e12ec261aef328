#!/usr/bin/env bash
# The program on a real desktop with its accessibility bus: Xvfb, openbox, a session D-Bus that starts the
# AT-SPI bus on demand, and screen_reader_client.py asking the bus what a screen reader would.
#   screen_reader_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM

# A display of its own, with the number the server picks.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 600); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0
unset QT_QPA_PLATFORMTHEME
export PROGRAM=$program CLIENT=$here/screen_reader_client.py WORK=$work
# Inside the session bus: the window manager, the program, then the client; the session ends with them.
dbus-run-session -- bash -c '
    openbox >"$WORK/openbox.log" 2>&1 &
    wm=$!
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
    app=$!
    status=0
    /usr/bin/python3 "$CLIENT" || status=$?
    kill "$app" "$wm" 2>/dev/null
    wait "$app" "$wm" 2>/dev/null
    if ((status)); then echo "--- program"; cat "$WORK/program.log"; fi
    exit $status
'
