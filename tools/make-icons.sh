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
# trafos: a mains transformer, a sine wave on the primary side and the DC bar on the secondary side.
convert -size 32x32 xc:none \
    -fill '#ffffc0' -stroke '#404040' -strokewidth 1 -draw 'roundrectangle 0,0 31,31 5,5' \
    -fill '#606060' -stroke none -draw 'rectangle 14,4 17,27' \
    -fill '#ffc0c0' -stroke '#a00000' -draw 'rectangle 8,6 12,25' \
    -fill '#c0ffc0' -stroke '#006000' -draw 'rectangle 19,9 23,22' \
    -fill none -stroke '#0040b0' -strokewidth 1.5 -draw 'bezier 2,16 3,11 4,11 5,16' -draw 'bezier 5,16 6,21 7,21 8,16' \
    -stroke '#006000' -strokewidth 2 -draw 'line 25,13 30,13' -draw 'line 25,18 30,18' \
    -depth 8 -strip ui/windows/icons/trafos.png

# Form1: an output transformer driving a loudspeaker.
convert -size 32x32 xc:none \
    -fill '#c0ffff' -stroke '#404040' -strokewidth 1 -draw 'roundrectangle 0,0 31,31 5,5' \
    -fill '#ff8000' -stroke '#000000' -draw 'rectangle 3,4 6,14' -draw 'rectangle 3,17 6,27' \
    -fill '#000000' -stroke none -draw 'rectangle 8,4 11,27' \
    -fill '#ff8000' -stroke '#000000' -draw 'rectangle 13,9 16,22' \
    -stroke '#000000' -strokewidth 1 -draw 'line 16,12 20,12' -draw 'line 16,19 20,19' \
    -fill '#404040' -draw 'rectangle 20,12 23,19' \
    -fill '#808080' -draw 'polygon 23,12 29,6 29,25 23,19' \
    -depth 8 -strip ui/windows/icons/Form1.png

# Nomogram: two scroll bars with their thumbs, a yellow and a pink box.
convert -size 32x32 xc:none \
    -fill '#e0e0e0' -stroke '#404040' -strokewidth 1 -draw 'roundrectangle 0,0 31,31 5,5' \
    -fill '#ffffff' -stroke '#606060' -draw 'rectangle 3,6 20,11' -draw 'rectangle 3,20 20,25' \
    -fill '#a0a0a0' -stroke '#404040' -draw 'rectangle 7,6 10,11' -draw 'rectangle 13,20 16,25' \
    -fill '#ffffc0' -stroke '#404040' -draw 'rectangle 23,5 29,12' \
    -fill '#ffc0c0' -draw 'rectangle 23,19 29,26' \
    -depth 8 -strip ui/windows/icons/Nomogram.png

# info4 and info5: a help page with an "i", yellow for the mains transformer, blue for the output one.
for help in 'info4 #ffffc0 #a06000' 'info5 #c0ffff #0040b0'; do
    read -r name paper ink <<<"$help"
    convert -size 32x32 xc:none \
        -fill "$paper" -stroke '#404040' -strokewidth 1 -draw 'polygon 5,1 21,1 27,7 27,30 5,30' \
        -fill '#ffffff' -draw 'polygon 21,1 21,7 27,7' \
        -fill "$ink" -stroke none -draw 'circle 16,9 16,11' -draw 'rectangle 14,14 18,25' \
        -draw 'rectangle 12,14 14,16' -draw 'rectangle 12,24 20,26' \
        -depth 8 -strip "ui/windows/icons/$name.png"
done
