#!/usr/bin/env bash
# The command line: the help, the version and the wrong options, their output and exit status. Each case runs
# twice: with no display at all (an application made before the answer would abort) and offscreen (a window
# that opened would keep the program running until the time limit). A design file is taken: the windows
# start.
# Usage: command_line_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failures=0
tip='Spróbuj „transformatory --help”, aby uzyskać więcej informacji.'

# matches FILE PATTERN: the whole file matches the extended regular expression; '' matches an empty file.
matches() {
    if [[ -z $2 ]]; then [[ ! -s $1 ]]; else grep -Ezq "^$2\$" "$1"; fi
}

# expect STATUS STDOUT STDERR ARGUMENT...
expect() {
    local status=$1 out_pattern=$2 err_pattern=$3
    shift 3
    local setting
    for setting in "" QT_QPA_PLATFORM=offscreen; do
        local out err got
        out=$(mktemp) err=$(mktemp)
        env -i PATH="$PATH" $setting timeout 60 "$program" "$@" >"$out" 2>"$err"
        got=$?
        if [[ $got != "$status" ]] || ! matches "$out" "$out_pattern" || ! matches "$err" "$err_pattern"; then
            echo "FAIL: transformatory $* (${setting:-no display}): status $got, expected $status"
            echo "--- standard output:"; cat "$out"
            echo "--- standard error:"; cat "$err"
            failures=$((failures + 1))
        fi
        rm -f "$out" "$err"
    done
}

help='Użycie: transformatory \[OPCJA\] \[PLIK\.trafo\]
.*
Opcje:
  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla wersję programu i kończy działanie
.*'
expect 0 "$help" '' --help
expect 0 "$help" '' -h
expect 0 "transformatory ${version//./\\.}
" '' --version
expect 0 "transformatory ${version//./\\.}
" '' -v

# A command line that the program does not take: the first word it does not know, and no window.
complaint() { printf 'transformatory: %s\n%s\n' "$1" "$tip"; }
expect 2 '' "$(complaint 'nieznana opcja „--nonsense”')
" --nonsense
expect 2 '' "$(complaint 'nieznana opcja „-x”')
" -x
expect 2 '' "$(complaint 'nieznana opcja „--help=1”')
" --help=1
expect 2 '' "$(complaint 'nieznana opcja „-platform”')
" -platform offscreen
expect 2 '' "$(complaint 'nieznana opcja „--nonsense”')
" --help --nonsense
expect 2 '' "$(complaint 'nieoczekiwany argument „plik.txt”')
" plik.txt
expect 2 '' "$(complaint 'nieoczekiwany argument „plik.txt”')
" --version plik.txt

# One design file, a name ending in ".trafo", and nothing more.
expect 2 '' "$(complaint 'nieoczekiwany argument „b.trafo”')
" a.trafo b.trafo
expect 2 '' "$(complaint 'nieoczekiwany argument „plik.txt”')
" projekt.trafo plik.txt
expect 2 '' "$(complaint 'nieoczekiwany argument „.trafo”')
" .trafo
expect 2 '' "$(complaint 'nieznana opcja „-x”')
" -x projekt.trafo
expect 0 "transformatory ${version//./\\.}
" '' --version projekt.trafo

# A design file starts the windows (offscreen, they run until the time limit ends them, status 124), with
# its message for a file that is not there; the name's case does not matter.
for name in projekt.trafo PROJEKT.TRAFO; do
    env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen timeout 5 "$program" "$name" >/dev/null 2>&1
    got=$?
    if [[ $got != 124 ]]; then
        echo "FAIL: transformatory $name: status $got, expected the windows to run (124)"
        failures=$((failures + 1))
    fi
done

((failures == 0)) && echo "All command lines answered as expected." || exit 1
