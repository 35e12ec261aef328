#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows from Debian's /usr/src/googletest with the mingw-w64 toolchain, into a
# cache folder outside the clone; a finished build of the same source and toolchain is reused. Builds that run
# at the same time take turns on the cache (flock).
#
#   bash tools/windows/build-googletest.sh    prints the folder of the finished GoogleTest (its only line on stdout)
set -euo pipefail
exec 3>&1 1>&2 # stdout carries the result alone
here="$(cd "$(dirname "$0")" && pwd)"
toolchain="$here/mingw-w64-x86_64.cmake"
source_dir=/usr/src/googletest

version="$(dpkg-query -W -f='${Version}' googletest)"
key="$(printf '%s\n' "$version" "$(cat "$toolchain")" | sha256sum | cut -c1-16)"
cache_root="${GOOGLETEST_WINDOWS_CACHE:-/var/cache/transformatory/googletest-windows}"
prefix="$cache_root/$key"
work="$cache_root/work-$key"

mkdir -p "$cache_root"
exec 9>"$cache_root/lock-$key"
flock 9

if [[ ! -f "$prefix/.complete" ]]; then
    rm -rf "$work" "$prefix"
    cmake -S "$source_dir" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
    cmake --build "$work" >/dev/null
    cmake --install "$work" >/dev/null
    touch "$prefix/.complete"
    rm -rf "$work"
fi
echo "$prefix" >&3
