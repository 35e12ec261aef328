#!/usr/bin/env bash
# Draws the pictures of the winding wire table window suwak with a small Qt program: the transformer of
# Picture1 (100 x 110 PNG) and the window icon (32 x 32 PNG). The PNG files are committed; run this only to
# change them.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046 # pkg-config gives several words
g++ -std=c++20 -fPIC -O1 -o "$work/draw" tools/draw_wire_table_pictures.cpp $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/draw" "$work/transformer.png" "$work/icon.png"
# 8 bits per channel, no time stamps, so that drawing again gives the same files
convert "$work/transformer.png" -depth 8 -strip ui/windows/pictures/suwak_transformer.png
convert "$work/icon.png" -depth 8 -strip ui/windows/icons/suwak.png
