#!/usr/bin/env bash
# Transformatory for 64-bit Windows, from Debian 12: installs what is missing, builds Qt for Windows once
# (or reuses it), builds the program and its tests with mingw-w64, runs the tests under Wine in both
# regional formats, and leaves the installer and the portable .zip in build-windows/. Each step that fails
# ends the command with a message that names it.
set -euo pipefail
cd "$(dirname "$0")/../.."

step() { # what, command...
    local what=$1 status=0
    shift
    "$@" || status=$?
    if ((status)); then
        echo "tools/windows/build.sh: $what failed (status $status)" >&2
        exit "$status"
    fi
}

step "installing the packages" bash tools/install-missing-packages.sh windows
TRANSFORMATORY_QT_WINDOWS="$(step "building Qt for Windows" bash tools/windows/build-qt.sh)"
TRANSFORMATORY_GOOGLETEST_WINDOWS="$(step "building GoogleTest for Windows" bash tools/windows/build-googletest.sh)"
export TRANSFORMATORY_QT_WINDOWS TRANSFORMATORY_GOOGLETEST_WINDOWS

step "configuring" cmake --preset windows
step "building" cmake --build --preset windows

# One Wine for the whole run, in the build's own prefix: a persistent server, and one program run to the end
# before the tests start (the tests themselves run one at a time, by their CTest properties).
source tools/windows/wine-environment.sh
step "making the Wine prefix" wine cmd /c exit
step "waiting for Wine" wineserver -w
step "keeping a Wine server" wineserver -p
trap 'wineserver -k || true' EXIT
step "starting Wine" wine cmd /c exit

step "the tests under Wine" ctest --preset windows
step "packaging" cpack --config build-windows/CPackConfig.cmake -B build-windows
step "the installer check" bash tools/windows/check-installer.sh
