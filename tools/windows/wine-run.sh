#!/usr/bin/env bash
# Runs a Windows program of the build under Wine (the tests' emulator), in the build's Wine environment.
# Wine leaves the QT_ variables of the Linux environment out of a Windows program's environment, so a small
# batch file sets them again inside it. A program that ends with a failure is named, with its status.
#   wine-run.sh PROGRAM [ARGUMENTS]
set -euo pipefail
source "$(dirname "$0")/wine-environment.sh"

# The Windows name of a file of this machine: in every Wine prefix, drive Z: is the root of the file
# system. (Asking winepath would start two more Wine programs for every test.)
windows_name() {
    local path
    path="$(realpath -m "$1")"
    printf 'Z:%s' "${path//\//\\}"
}

program="$(windows_name "$1")"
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
status=0
wine cmd /c "$(windows_name "$batch")" "$@" || status=$?
if ((status)); then
    echo "wine-run.sh: $program ended with status $status" >&2
fi
exit "$status"
