#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qtbase source package, with the mingw-w64 POSIX-threads
# compilers and Debian's host Qt for the host tools, into a cache folder outside the clone. A folder that
# already holds a finished build of the same version and options is reused as it is. Builds that run at the
# same time take turns on the cache (flock): the second waits, then finds the first one's result.
#
#   bash tools/windows/build-qt.sh        prints the folder of the finished Qt (its only line on stdout)
#
# QT_WINDOWS_CACHE chooses the cache root (default /var/cache/transformatory/qt-windows).
set -euo pipefail
exec 3>&1 1>&2 # stdout carries the result alone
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

fail() {
    echo "build-qt.sh: $*" >&2
    exit 1
}
# A step whose output goes to a log of the work folder; when it fails, the log's end says why.
logged() { # step, command...
    local step=$1 log="$work/$1.log"
    shift
    "$@" >"$log" 2>&1 || { tail -n 60 "$log" >&2; fail "$step failed (whole log: $log)"; }
}

key="$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$(cat "$toolchain")" | sha256sum | cut -c1-16)"
cache_root="${QT_WINDOWS_CACHE:-/var/cache/transformatory/qt-windows}"
prefix="$cache_root/$qt_version-$key"
work="$cache_root/work-$key"

mkdir -p "$cache_root"
exec 9>"$cache_root/lock-$key"
flock 9 || fail "could not lock $cache_root/lock-$key"

if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix" >&3
    exit 0
fi

rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"

# Debian's source package of qtbase, from the same archive as the binary packages. apt runs with a source
# list of its own, in the work folder: the deb-src twins of the system's entries; the system's apt
# configuration and state stay as they are.
apt_state="$work/apt"
mkdir -p "$apt_state/sources" "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
for sources in /etc/apt/sources.list.d/*.sources; do
    if [[ -f $sources ]]; then
        sed 's/^Types:.*$/Types: deb-src/' "$sources" >"$apt_state/sources/$(basename "$sources")"
    fi
done
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [[ -f $list ]]; then
        sed -n 's/^deb /deb-src /p' "$list" >"$apt_state/sources/$(basename "$list")"
    fi
done
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_state/sources"
    -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache")
logged apt-update apt-get "${apt_private[@]}" update
debian_version="$(apt-cache "${apt_private[@]}" showsrc qt6-base | sed -n "s/^Version: \($qt_version[^ ]*\)$/\1/p")"
debian_version="${debian_version%%$'\n'*}"
[[ -n $debian_version ]] || fail "Debian's archive offers no source of qt6-base $qt_version"
logged apt-source apt-get "${apt_private[@]}" source --only-source "qt6-base=$debian_version"
src="qt6-base-${qt_version}+dfsg"
[[ -x "$src/configure" ]] || fail "the source package left no $work/$src/configure"

# Debian's source leaves out the Wintab headers of the tablet support; Wine's own (libwine-dev) serve.
mkdir -p "$src/src/3rdparty/wintab/wine/windows"
cp /usr/include/wine/wine/windows/wintab.h "$src/src/3rdparty/wintab/wine/windows/"
cp /usr/include/wine/wine/windows/pktdef.h "$here/wintab/wintab.h" "$src/src/3rdparty/wintab/"

mkdir build
cd build
logged configure "../$src/configure" -prefix "$prefix" "${qt_options[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
logged build cmake --build . --parallel "$(nproc)"
logged install cmake --install .

touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix" >&3
