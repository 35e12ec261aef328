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

# The resistor readers: a resistor on its lead wires, with four or five colour bands.
resistor_icon() { # output, then the x positions and colours of the bands
    local out=$1
    shift
    local draw=(-fill '#c0c0c0' -stroke '#404040' -strokewidth 1 -draw 'roundrectangle 0,0 31,31 5,5'
        -stroke '#303030' -strokewidth 2 -draw 'line 1,16 30,16'
        -fill '#e0d8b0' -stroke '#505050' -strokewidth 1 -draw 'roundrectangle 5,9 26,23 4,4')
    while (($#)); do
        draw+=(-stroke none -fill "$2" -draw "rectangle $1,10 $(($1 + 2)),22")
        shift 2
    done
    convert -size 32x32 xc:none "${draw[@]}" -depth 8 -strip "$out"
}
# yellow, violet, red, gold: 4.7 kilohms, 5 per cent
resistor_icon ui/windows/icons/oporniki.png 8 '#ffff00' 12 '#800080' 16 '#ff0000' 21 '#808000'
# brown, black, black, black, brown: 100 ohms, 1 per cent
resistor_icon ui/windows/icons/Opornik2.png 7 '#800000' 11 '#000000' 15 '#000000' 19 '#000000' 23 '#800000'
