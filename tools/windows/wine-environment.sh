# The environment in which Wine runs the Windows build, sourced by every script that starts Wine: a prefix
# inside build-windows/ of this clone (wherever the sourcing script runs), no debugging noise, no offer to
# install Mono or Gecko, and, for the offscreen platform (which reads fonts from a folder), Wine's own fonts,
# among them "MS Sans Serif".
if [[ -z ${WINEPREFIX:-} ]]; then
    WINEPREFIX="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-windows/wine"
fi
export WINEPREFIX
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export QT_QPA_FONTDIR='Z:\usr\share\wine\fonts'
# Qt Test writes to Windows' debug log unless told to use the standard streams.
export QT_FORCE_STDERR_LOGGING=1
