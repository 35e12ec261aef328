#!/usr/bin/env bash
# The Windows installer, tried under Wine on a real X display (Xvfb with openbox, tools/x-display.sh) as a
# user would: it installs silently, with the Start-menu entries of the program and of its uninstaller and an
# uninstall entry that carries the program's size; the installed program answers --help, /? and a wrong
# argument in a message box and on its output; run again over the installed copy, the installer asks first
# and removes nothing until the installation starts: cancelled at its first page, it leaves the copy exactly
# as it was, and carried through, it ends with one copy that starts from its last page; the program opens
# every window from its main menu; the mains example (core 10, voltage 6.3) gives 1092, 33 and 8,883 with
# Polish regional settings and 8.883 with English ones; the uninstaller removes what was installed. Runs after
# tools/windows/build.sh, in a Wine prefix of its own. A design file (.trafo) is the program's: opened through
# the registered command, it opens the winding sheet; the uninstaller takes the registration away.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ -z ${CHECK_INSTALLER_ON_X:-} ]]; then
    CHECK_INSTALLER_ON_X=1 exec bash tools/x-display.sh --window-manager bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
source tools/windows/wine-environment.sh
export WINEPREFIX="$PWD/build-windows/wine-installer"

fail() {
    echo "check-installer: $*" >&2
    exit 1
}
trap 'wineserver -k 2>/dev/null || true' EXIT

# The installer that CPack made, by the file name in its configuration.
package_name="$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build-windows/CPackConfig.cmake)"
installer="build-windows/$package_name.exe"
[[ -n $package_name && -f $installer ]] || fail "CPack made no installer ($installer)"

# Waits until the command succeeds: up to 30 s, or as many tenths of a second as AWAIT_TENTHS says.
await() { # what, command...
    local what=$1
    shift
    for _ in $(seq "${AWAIT_TENTHS:-300}"); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

# The id of the one visible window whose title matches (ASCII: xdotool matches in the C locale).
window_id() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [[ -n $(window_id "$1") ]]; }
no_window() { [[ -z $(window_id "$1") ]]; }
wait_window() { # title pattern; prints the id
    await "no window \"$1\"" has_window "$1"
    window_id "$1"
}
# Closes a window by its id, as its close box does, and waits until it is gone.
close_window() { # id
    wmctrl -i -c "$1"
    await "the window $1 did not close" bash -c "! xwininfo -id $1 2>/dev/null | grep -q IsViewable"
}

# Window-relative pixels of a control's centre, from its design place and size in twips (15 twips a pixel).
centre() { echo $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)); }
click() { # window, left, top, width, height
    local xy
    read -r -a xy <<<"$(centre "$2" "$3" "$4" "$5")"
    xdotool mousemove --window "$1" "${xy[0]}" "${xy[1]}" click 1
}

# The text of a box: focused by a click, everything selected and copied, read from the X clipboard.
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
box_text() { # window, left, top, width, height
    printf '' | xclip -selection clipboard
    click "$@"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    await "nothing was copied from the box at $2,$3" bash -c '[[ -n $(xclip -o -selection clipboard 2>/dev/null) ]]'
    clipboard
}

program='C:\Program Files\Transformatory\bin\transformatory.exe'
program_files="$WINEPREFIX/drive_c/Program Files/Transformatory"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Transformatory"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Transformatory'

rm -rf "$WINEPREFIX"
wine cmd /c exit
wine "$installer" /S
for file in bin/transformatory.exe bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/platforms/qwindows.dll \
    bin/libstdc++-6.dll Uninstall.exe; do
    [[ -f "$program_files/$file" ]] || fail "the installer left out $file"
done
for entry in Transformatory "Odinstaluj Transformatory"; do
    [[ -f "$start_menu/$entry.lnk" ]] || fail "no Start-menu entry \"$entry\""
done
size="$(wine reg query "$uninstall_key" /v EstimatedSize | tr -d '\r' | sed -n 's/.*REG_DWORD *0x\([0-9a-f]*\).*/\1/p')"
[[ -n $size ]] && (($((16#$size)) > 1000)) || fail "the uninstall entry carries no size"
echo "check-installer: installed, $((16#$size)) KiB in the uninstall entry"

# The command line: the answer in a message box, whose closing ends the program with the answer's status, and
# on the program's output in UTF-8.
answers() { # expected status, expected text (a pattern), argument
    local output status=0
    output="$(mktemp)"
    LC_ALL=pl_PL.UTF-8 wine "$program" "$3" >"$output" 2>&1 &
    local started=$!
    local box
    box="$(wait_window '^Transformatory$')"
    close_window "$box"
    wait "$started" || status=$?
    [[ $status == "$1" ]] || fail "transformatory.exe $3 ended with status $status, not $1"
    grep -q "$2" "$output" || fail "transformatory.exe $3 wrote: $(cat "$output")"
    rm -f "$output"
}
answers 0 '^Użycie: transformatory \[OPCJA\]' --help
answers 0 '^Użycie: transformatory \[OPCJA\]' '/?'
answers 0 "^transformatory [0-9.]*" --version
answers 2 'nieoczekiwany argument „C:\\plik.txt”' 'C:\plik.txt'
echo "check-installer: --help, /?, --version and a file name answered in a message box"

# The installer run again over the installed copy, driven by its keys: Return chooses a window's default
# button (OK, Dalej, Zainstaluj, Zakończ; Tak in the question whether to leave), Escape its Cancel. Its
# windows share one title and are told apart by their ids: the question over the installed copy, then the
# wizard, then the question whether to leave it.
installer_title='^Instalator programu Transformatory$'
other_installer_window() { # ids already seen...; prints the first window that is none of them
    local id
    for id in $(xdotool search --onlyvisible --name "$installer_title" 2>/dev/null); do
        [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    return 1
}
wait_installer_window() { # ids already seen...
    await "no other installer window than $*" other_installer_window "$@" >/dev/null
    other_installer_window "$@"
}
press() { xdotool windowactivate --sync "$1" key --clearmodifiers "$2"; }
gone_window() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# The installed copy as a user finds it: every file with its contents, the Start-menu entries, the uninstall
# entry.
installed_copy() {
    (cd "$program_files" 2>/dev/null && find . -type f -print0 | sort -z | xargs -0 md5sum) || echo "no program folder"
    ls "$start_menu" 2>/dev/null || echo "no Start-menu folder"
    wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | sort || echo "no uninstall entry"
}

# The first page of the wizard and the last one show the installer's side picture, dark blue, where the
# pages between them show the window's light face: the mean colour of a strip at the window's left.
shows_side_picture() { # window
    local red green blue
    read -r red green blue < <(import -window "$1" png:- 2>/dev/null |
        convert - -crop 40x200+20+60 +repage -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
    [[ -n $blue ]] && ((blue > red + 40 && blue > green + 40))
}
shows_a_page_between() { ! shows_side_picture "$1"; }

# (a) OK on the question, then Cancel on the wizard's first page and Tak: the copy stays as it was.
before="$(installed_copy)"
wine "$installer" &
installer_run=$!
question="$(wait_installer_window)"
press "$question" Return
await "the question over the installed copy did not close" gone_window "$question"
wizard="$(wait_installer_window "$question")"
await "the wizard did not open at its first page" shows_side_picture "$wizard"
press "$wizard" Escape
leave="$(wait_installer_window "$question" "$wizard")"
press "$leave" Return
status=0
wait "$installer_run" || status=$?
((status == 1)) || fail "the cancelled installer ended with status $status, not 1"
after="$(installed_copy)"
[[ $after == "$before" ]] || fail "the cancelled reinstall changed the installed copy:
$(diff <(echo "$before") <(echo "$after"))"
echo "check-installer: a reinstall cancelled after the question left the installed copy as it was"

# (b) OK, Dalej, Zainstaluj, then Zakończ with "Uruchom program Transformatory" ticked: the old copy is
# uninstalled and the new one installed in its place, whose main menu then opens. A value added to the old
# copy's uninstall entry shows that its uninstaller ran, before the installation: it goes with the entry,
# which the installation then writes anew.
wine reg add "$uninstall_key" /v Znacznik /d "poprzednia kopia" /f >/dev/null
wine "$installer" &
installer_run=$!
question="$(wait_installer_window)"
press "$question" Return
await "the question over the installed copy did not close" gone_window "$question"
wizard="$(wait_installer_window "$question")"
await "the wizard did not open at its first page" shows_side_picture "$wizard"
press "$wizard" Return
await "the wizard did not go on to the folder" shows_a_page_between "$wizard"
press "$wizard" Return
AWAIT_TENTHS=1800 await "the installation did not reach its last page" shows_side_picture "$wizard"
press "$wizard" Return
wait "$installer_run" || fail "the installer ended with status $? after a full reinstall"
close_window "$(wait_window '^Transformatory$')"
after="$(installed_copy)"
[[ $after == "$before" ]] || fail "the reinstall of the same package left another copy than the one before it:
$(diff <(echo "$before") <(echo "$after"))"
[[ $(find "$WINEPREFIX/drive_c" -iname 'transformatory.exe' | wc -l) == 1 ]] ||
    fail "more than one transformatory.exe after the reinstall: $(find "$WINEPREFIX/drive_c" -iname 'transformatory.exe')"
echo "check-installer: a full reinstall uninstalled the old copy first and left one copy, which starts"
# ---- Design files (.trafo): registered for the program with its icon, and opened through that command ----
design_classes='HKLM\Software\Classes'
registered() { # key, expected default value
    local value
    value="$(wine reg query "$design_classes\\$1" /ve | tr -d '\r' | sed -n 's/.*REG_SZ *//p')"
    [[ $value == "$2" ]] || fail "$design_classes\\$1 holds \"$value\", not \"$2\""
}
registered .trafo Transformatory.Projekt
registered 'Transformatory.Projekt\DefaultIcon' "$program,0"
registered 'Transformatory.Projekt\shell\open\command' "\"$program\" \"%1\""
cat >"$WINEPREFIX/drive_c/projekt.trafo" <<'DESIGN'
{"format": "transformatory-projekt", "version": 1, "separator": ",",
 "karta": {"a": "3,2", "b": "3,125", "H": "4,8", "W": "1,6",
           "uzwojenia": [{"nazwa": "Pierwotne", "rodzaj": "pierwotne", "zwoje": "1092"}]}}
DESIGN
# As a double click does: the shell finds the command by the extension and starts the program with the file.
LC_ALL=pl_PL.UTF-8 wine start 'C:\projekt.trafo'
sheet="$(wait_window 'Karta nawijania')"
close_window "$sheet"
close_window "$(wait_window '^Transformatory$')"
echo "check-installer: C:\projekt.trafo opened through its registered command"
# ---- end of the design files ----

# A tool window opened by its menu button (at the given top, in twips), then closed by its id.
open_and_close() { # menu, top, title pattern
    click "$1" 240 "$2" 3735 375
    close_window "$(wait_window "$3")"
}

run_program() { # LC_ALL, separator
    local locale="$1" separator="$2" menu trafos
    LC_ALL="$locale" wine "$program" &
    local started=$!
    menu="$(wait_window '^Transformatory$')"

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
    close_window "$trafos"
    close_window "$menu"
    wait "$started" || fail "the program ended with status $? after its last window closed"
}

run_program pl_PL.UTF-8 ,
run_program en_US.UTF-8 .

wine "C:\\Program Files\\Transformatory\\Uninstall.exe" /S
gone() { [[ ! -e "$program_files" && ! -e "$start_menu" ]]; }
await "the uninstaller left $(find "$program_files" "$start_menu" 2>/dev/null | head -n 5)" gone
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstaller left its uninstall entry"; fi
# ---- Design files: the uninstaller took their registration away ----
for key in .trafo Transformatory.Projekt; do
    if wine reg query "$design_classes\\$key" >/dev/null 2>&1; then fail "the uninstaller left $key registered"; fi
done
# ---- end of the design files ----
echo "check-installer: installed, used in both regional formats and removed"
