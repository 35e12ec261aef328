#!/usr/bin/env bash
# Renders the program's desktop icon, assets/freedesktop/icons/<id>.svg, into the PNG sizes of the hicolor
# theme (assets/freedesktop/icons/<size>/<id>.png) with rsvg-convert (Debian's librsvg2-bin). The PNG files
# are committed; run this only after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../assets/freedesktop/icons"
id=org.transformatory.Transformatory
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$size"
    rsvg-convert -w "$size" -h "$size" "$id.svg" -o "$size/$id.png"
done
