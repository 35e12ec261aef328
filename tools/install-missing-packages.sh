#!/usr/bin/env bash
# Installs, with apt-get, whichever of the Debian 12 packages that building, running and testing
# Transformatory needs are not installed yet. Quiet and quick when nothing is missing.
#   bash tools/install-missing-packages.sh            the Linux build and its tests
#   bash tools/install-missing-packages.sh windows    also the Windows cross build, its installer and Wine
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation
    clang libclang-rt-14-dev
    xvfb xauth qt6ct x11-utils
    dpkg-dev lintian man-db
    shared-mime-info xdg-utils libfile-mimeinfo-perl desktop-file-utils
    poppler-utils
    openbox dbus-daemon at-spi2-core python3-pyatspi
)
if [[ "${1:-}" == windows ]]; then
    packages+=(
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev libwine-dev
        qt6-base-dev-tools qt6-translations-l10n googletest
        nsis wine wine64 fonts-wine
        imagemagick xdotool xclip openbox wmctrl
    )
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
