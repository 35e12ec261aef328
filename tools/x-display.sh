#!/usr/bin/env bash
# Runs a command on an X display of its own: Xvfb, on a display number that it picks itself, and with
# --window-manager openbox as its window manager. Both are ended by their process ids when the command ends;
# the command's status is the script's. Qt programs of the command use the display (QT_QPA_PLATFORM=xcb).
#
#   x-display.sh [--window-manager] COMMAND [ARGUMENTS]
set -euo pipefail

window_manager=no
if [[ ${1:-} == --window-manager ]]; then
    window_manager=yes
    shift
fi
(($#)) || { echo "x-display.sh: no command given" >&2; exit 2; }

scratch=$(mktemp -d)
xvfb=
openbox=
finish() {
    if [[ -n $openbox ]]; then kill "$openbox" 2>/dev/null || true; wait "$openbox" 2>/dev/null || true; fi
    if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 1' INT TERM

# Waits up to 30 s for a condition, giving up early when the process it waits for has ended.
await() { # pid, what failed, log, condition...
    local pid=$1 what=$2 log=$3
    shift 3
    for ((i = 0; i < 300; ++i)); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    "$@" && return 0
    echo "x-display.sh: $what" >&2
    cat "$log" >&2
    exit 1
}

# Xvfb writes its display number to the descriptor once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
await "$xvfb" "Xvfb gave no display" "$scratch/xvfb.log" test -s "$scratch/display"
display=$(head -n 1 "$scratch/display")
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

if [[ $window_manager == yes ]]; then
    # A home of its own, so that no user's openbox settings take part.
    HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    openbox=$!
    # The window manager has taken the screen once it names itself on the root window.
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    await "$openbox" "openbox did not take the screen" "$scratch/openbox.log" wm_ready
fi

status=0
"$@" || status=$?
exit "$status"
