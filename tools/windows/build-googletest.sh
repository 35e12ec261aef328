#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows from Debian's /usr/src/googletest with the mingw-w64 toolchain, into a
# cache folder outside the clone; a finished build of the same source and toolchain is reused.
#
#   bash tools/windows/build-googletest.sh    prints the folder of the finished GoogleTest (its last line)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
toolchain="$here/mingw-w64-x86_64.cmake"
source_dir=/usr/src/googletest

version="$(dpkg-query -W -f='${Version}' googletest)"
key="$(printf '%s\n' "$version" "$(cat "$toolchain")" | sha256sum | cut -c1-16)"
cache_root="${GOOGLETEST_WINDOWS_CACHE:-/var/cache/transformatory/googletest-windows}"
prefix="$cache_root/$key"

if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
cmake -S "$source_dir" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$work" >/dev/null
cmake --install "$work" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
