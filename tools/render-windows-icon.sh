#!/usr/bin/env bash
# Packs the program's desktop icon renderings (assets/freedesktop/icons/<size>/<id>.png) into the Windows icon
# assets/windows/transformatory.ico with ImageMagick. The .ico is committed; run this only after changing the
# PNG files (tools/render-desktop-icons.sh).
set -euo pipefail
cd "$(dirname "$0")/../assets"
id=org.transformatory.Transformatory
convert freedesktop/icons/{16,24,32,48,64,128,256}/$id.png windows/transformatory.ico
