#!/usr/bin/env bash
# Transformatory for 64-bit Windows, from Debian 12: installs what is missing, builds Qt for Windows once
# (or reuses it), builds the program and its tests with mingw-w64, runs the tests under Wine in both
# regional formats, and leaves the installer and the portable .zip in build-windows/.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash tools/install-missing-packages.sh windows
TRANSFORMATORY_QT_WINDOWS="$(bash tools/windows/build-qt.sh | tail -n 1)"
TRANSFORMATORY_GOOGLETEST_WINDOWS="$(bash tools/windows/build-googletest.sh | tail -n 1)"
export TRANSFORMATORY_QT_WINDOWS TRANSFORMATORY_GOOGLETEST_WINDOWS

cmake --preset windows
cmake --build --preset windows

# One Wine for the whole run, in a prefix of the build's own: a persistent server, and one program run to the
# end before the tests start. The tests run one at a time: Wine keeps the regional format of the programs it
# starts in the prefix's registry, so a Polish and an English test started together can swap formats.
source tools/windows/wine-environment.sh
wine cmd /c exit # makes the prefix on the first run
wineserver -w
wineserver -p
trap 'wineserver -k || true' EXIT
wine cmd /c exit

ctest --preset windows
(cd build-windows && cpack)
bash tools/windows/check-installer.sh
