#!/usr/bin/env bash
# Draws the program's window icons (32 x 32 PNG) with ImageMagick. The PNG files are committed; run this
# only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."

# The main menu: a transformer symbol, two windings on a laminated core.
convert -size 32x32 xc:none \
    -fill '#c0c0c0' -stroke '#404040' -strokewidth 1 -draw 'roundrectangle 0,0 31,31 5,5' \
    -fill none -stroke '#202020' -strokewidth 2 -draw 'line 14,5 14,26' -draw 'line 18,5 18,26' \
    -stroke '#b03000' -strokewidth 2 \
    -draw 'arc 6,5 12,11 90,270' -draw 'arc 6,10 12,16 90,270' -draw 'arc 6,15 12,21 90,270' \
    -draw 'arc 6,20 12,26 90,270' -draw 'line 9,5 12,5' -draw 'line 9,26 12,26' \
    -stroke '#0040b0' \
    -draw 'arc 20,7 26,13 270,90' -draw 'arc 20,12 26,18 270,90' -draw 'arc 20,17 26,23 270,90' \
    -draw 'line 20,7 23,7' -draw 'line 20,23 23,23' \
    -depth 8 -strip app/icons/ostrel.png
