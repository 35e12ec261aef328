#!/usr/bin/env bash
# The Windows installer, tried under Wine on a real X display (Xvfb with openbox) as a user would: it installs
# silently, the installed program starts and opens every window from its main menu, the mains example (core
# 10, voltage 6.3) gives 1092, 33 and 8,883 with Polish regional settings and 8.883 with English ones, and
# the uninstaller removes what was installed. Runs after tools/windows/build.sh, in a Wine prefix of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/windows/wine-environment.sh
export WINEPREFIX="$PWD/build-windows/wine-installer"
installer="$(ls build-windows/transformatory-*-windows-x86_64.exe)"

fail() {
    echo "check-installer: $*" >&2
    exit 1
}

# A display of our own, with the number the server picks, and a window manager, ended by process id when
# the check ends.
xvfb="" window_manager=""
cleanup() {
    wineserver -k 2>/dev/null || true
    kill $window_manager $xvfb 2>/dev/null || true
}
trap cleanup EXIT
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" &
xvfb=$!
for _ in $(seq 600); do [[ -s $display_file ]] && break; sleep 0.1; done
[[ -s $display_file ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$display_file")"
rm -f "$display_file"
openbox &
window_manager=$!

rm -rf "$WINEPREFIX"
wine cmd /c exit
wine "$installer" /S
program_files="$WINEPREFIX/drive_c/Program Files/Transformatory"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Transformatory"
for file in bin/transformatory.exe bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/platforms/qwindows.dll \
    bin/libstdc++-6.dll Uninstall.exe; do
    [[ -f "$program_files/$file" ]] || fail "the installer left out $file"
done
[[ -f "$start_menu/Transformatory.lnk" ]] || fail "no Start-menu entry"

# Window-relative pixels of a control's centre, from its design place and size in twips (15 twips a pixel).
centre() { echo $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)); }

click() { # window, left, top, width, height
    local xy
    xy=($(centre "$2" "$3" "$4" "$5"))
    xdotool mousemove --window "$1" "${xy[0]}" "${xy[1]}" click 1
    sleep 0.3
}

wait_window() { # title pattern (ASCII: xdotool matches in the C locale)
    local id
    for _ in $(seq 300); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" && [[ -n "$id" ]] && {
            echo "$id"
            return
        }
        sleep 0.1
    done
    fail "no window \"$1\""
}

# A tool window opened by its menu button (at the given top, in twips), then closed with Alt+F4, so that it
# leaves the menu uncovered.
open_and_close() { # menu, top, title pattern
    local window
    click "$1" 240 "$2" 3735 375
    window="$(wait_window "$3")"
    sleep 1
    xdotool key --clearmodifiers alt+F4
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$3" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window \"$3\" ($window) did not close"
}

# The text of a box: focused by a click, everything selected and copied, read from the X clipboard.
box_text() { # window, left, top, width, height
    printf '' | xclip -selection clipboard
    click "$@"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}

run_program() { # LC_ALL, separator
    local locale="$1" separator="$2" menu trafos
    LC_ALL="$locale" wine 'C:\Program Files\Transformatory\bin\transformatory.exe' &
    local program=$!
    menu="$(wait_window '^Transformatory$')"
    sleep 2 # until Wine has placed and drawn it

    open_and_close "$menu" 720 'dla pentod'
    open_and_close "$menu" 1200 '^Nomogram$'
    open_and_close "$menu" 1680 '4 paskowy'
    open_and_close "$menu" 2160 '5 paskowy'
    click "$menu" 240 240 3735 375
    trafos="$(wait_window 'Obliczanie transformatora sieciowego')"

    click "$trafos" 3000 60 615 420
    xdotool type 10
    click "$trafos" 3000 720 612 420
    xdotool type 6.3
    click "$trafos" 3840 1800 1452 1812

    local primary secondary dc
    primary="$(box_text "$trafos" 3000 2160 612 420)"
    secondary="$(box_text "$trafos" 3000 3000 612 420)"
    dc="$(box_text "$trafos" 4320 720 492 420)"
    echo "LC_ALL=$locale: primary $primary, secondary $secondary, DC $dc"
    [[ "$primary" == 1092 && "$secondary" == 33 && "$dc" == "8${separator}883" ]] ||
        fail "the mains example gave $primary / $secondary / $dc with LC_ALL=$locale"
    wineserver -k
    wait "$program" || true
}

run_program pl_PL.UTF-8 ,
run_program en_US.UTF-8 .

wine "C:\\Program Files\\Transformatory\\Uninstall.exe" /S
for _ in $(seq 300); do [[ -e "$program_files" || -e "$start_menu" ]] || break; sleep 0.1; done
[[ ! -e "$program_files" ]] || fail "the uninstaller left $(find "$program_files" | head -n 5)"
[[ ! -e "$start_menu" ]] || fail "the uninstaller left the Start-menu entry"
echo "check-installer: installed, used in both regional formats and removed"
