#!/usr/bin/env bash
# Both manual pages render as lintian renders them, without a single warning from man or groff, and say
# what they must: their sections, the options and the version.
# Usage: manual_pages_test.sh FOLDER VERSION (FOLDER holds man1/ and pl/man1/ as built)
set -uo pipefail
folder=$1
version=$2
failures=0

# check PAGE HEADING...: the page renders cleanly and shows each heading at the start of a line.
check() {
    local page=$1
    shift
    local warnings
    warnings=$(env -i PATH="$PATH" LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=120 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    if [[ -n $warnings ]]; then
        echo "FAIL: $page renders with warnings:"
        echo "$warnings"
        failures=$((failures + 1))
    fi
    local text
    text=$(env -i PATH="$PATH" LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>&1)
    local heading
    for heading in "$@" "Transformatory $version"; do
        if ! grep -q "^ *$heading" <<<"$text"; then
            echo "FAIL: $page shows no \"$heading\""
            failures=$((failures + 1))
        fi
    done
}

check "$folder/man1/transformatory.1.gz" NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT \
    "-h, --help" "-v, --version" "file.trafo" "LC_ALL, LC_NUMERIC, LANG" PATH FILES
check "$folder/pl/man1/transformatory.1.gz" NAZWA SKŁADNIA OPIS OPCJE "KOD WYJŚCIA" ŚRODOWISKO \
    "-h, --help" "-v, --version" "plik.trafo" "LC_ALL, LC_NUMERIC, LANG" PATH PLIKI

((failures == 0)) && echo "Both manual pages render cleanly." || exit 1
