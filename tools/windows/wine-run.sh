#!/usr/bin/env bash
# Runs a Windows program of the build under Wine (the tests' emulator), in the build's Wine environment.
# Wine leaves the QT_ variables of the Linux environment out of a Windows program's environment, so a small
# batch file sets them again inside it.
#   wine-run.sh PROGRAM [ARGUMENTS]
set -euo pipefail
source "$(dirname "$0")/wine-environment.sh"
program="$(winepath -w "$1")"
shift
batch="$(mktemp --suffix=.bat)"
trap 'rm -f "$batch"' EXIT
variables="$(env | grep '^QT_' || (($? == 1)))" # grep's 1: there is none
{
    while IFS='=' read -r name value; do
        if [[ -n $name ]]; then printf '@set "%s=%s"\r\n' "$name" "$value"; fi
    done <<<"$variables"
    printf '@"%s" %%*\r\n' "$program"
    printf '@exit /b %%ERRORLEVEL%%\r\n'
} >"$batch"
batch_path="$(winepath -w "$batch")"
wine cmd /c "$batch_path" "$@"
