#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, on a display number that it picks itself) under the openbox
# window manager, and ends both by their process ids when the command is done.
#
#   with_window_manager.sh <command> [arguments]
set -euo pipefail

scratch=$(mktemp -d)
xvfb=
openbox=
finish() {
    if [[ -n $openbox ]]; then kill "$openbox" 2>/dev/null || true; wait "$openbox" 2>/dev/null || true; fi
    if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap finish EXIT

# Waits up to 30 s for a condition, giving up early when the process it waits for has ended.
await() {
    local pid=$1 what=$2
    shift 2
    for ((i = 0; i < 300; ++i)); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    "$@" && return 0
    echo "$what" >&2
    exit 1
}

# Xvfb writes its display number to the descriptor once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
await "$xvfb" "Xvfb gave no display" test -s "$scratch/display"
export DISPLAY=":$(head -n 1 "$scratch/display")"

# A home of its own, so that no user's openbox settings take part.
export HOME="$scratch"
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
# The window manager has taken the screen once it names itself on the root window.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await "$openbox" "openbox did not take the screen" wm_ready

QT_QPA_PLATFORM=xcb "$@"
