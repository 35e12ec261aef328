#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qtbase source package, with the mingw-w64 POSIX-threads
# compilers and Debian's host Qt for the host tools, into a cache folder outside the clone. A folder that
# already holds a finished build of the same version and options is reused as it is.
#
#   bash tools/windows/build-qt.sh        prints the folder of the finished Qt (its last line)
#
# QT_WINDOWS_CACHE chooses the cache root (default /var/cache/transformatory/qt-windows).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
toolchain="$here/mingw-w64-x86_64.cmake"

qt_version=6.4.2
# Only what the program and its tests need: Core, Gui, Widgets, Test, the windows and offscreen platforms.
qt_options=(
    -release -shared
    -xplatform win32-g++
    -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml -no-feature-printsupport
    -no-feature-direct2d -no-feature-directwrite3
    -qt-pcre -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz
)

key="$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$(cat "$toolchain")" | sha256sum | cut -c1-16)"
cache_root="${QT_WINDOWS_CACHE:-/var/cache/transformatory/qt-windows}"
prefix="$cache_root/$qt_version-$key"

if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"

# Debian's source package of qtbase, from the same archive as the binary packages.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $qt_version"; then
    sources=/etc/apt/sources.list.d/debian.sources
    if [[ -f "$sources" ]] && ! grep -q '^Types:.*deb-src' "$sources"; then
        sed 's/^Types: deb$/Types: deb-src/' "$sources" >/etc/apt/sources.list.d/debian-src.sources
    fi
    apt-get update -qq
fi
debian_version="$(apt-cache showsrc qt6-base | sed -n "s/^Version: \($qt_version[^ ]*\)$/\1/p" | head -n 1)"
apt-get source --only-source "qt6-base=$debian_version" >/dev/null 2>&1
src="$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
# Debian's source leaves out the Wintab headers of the tablet support; Wine's own (libwine-dev) serve.
mkdir -p "$src/src/3rdparty/wintab/wine/windows"
cp /usr/include/wine/wine/windows/wintab.h "$src/src/3rdparty/wintab/wine/windows/"
cp /usr/include/wine/wine/windows/pktdef.h "$here/wintab/wintab.h" "$src/src/3rdparty/wintab/"

mkdir build
cd build
"../$src/configure" -prefix "$prefix" "${qt_options[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" >configure.log 2>&1 ||
    { tail -n 60 configure.log >&2; exit 1; }
cmake --build . --parallel "$(nproc)" >build.log 2>&1 || { tail -n 60 build.log >&2; exit 1; }
cmake --install . >install.log 2>&1 || { tail -n 60 install.log >&2; exit 1; }

touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix"
