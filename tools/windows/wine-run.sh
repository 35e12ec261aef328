#!/usr/bin/env bash
# Runs a Windows program of the build under Wine (the tests' emulator). Wine leaves the QT_ variables of the
# Linux environment out of a Windows program's environment, so a small batch file sets them again inside it.
set -euo pipefail
batch="$(mktemp --suffix=.bat)"
trap 'rm -f "$batch"' EXIT
{
    while IFS='=' read -r name value; do
        printf '@set "%s=%s"\r\n' "$name" "$value"
    done < <(env | grep '^QT_' || true)
    printf '@"%s" %%*\r\n' "$(winepath -w "$1" 2>/dev/null)"
    printf '@exit /b %%ERRORLEVEL%%\r\n'
} >"$batch"
shift
wine cmd /c "$(winepath -w "$batch" 2>/dev/null)" "$@"
