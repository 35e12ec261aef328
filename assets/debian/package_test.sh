#!/usr/bin/env bash
# The Debian package as the README builds it, checked as Debian checks packages and as a user meets it:
# lintian (default profile) reports no error and no warning that the package does not override with a
# reason; the control fields are sound; the packaged program tells the package's version; man finds the
# English page, and the Polish one for a Polish locale; the desktop entry validates, and a file "x.trafo" is
# of the design files' type once shared-mime-info has read the package's type (as its dpkg trigger does on
# installing), with the program's desktop entry among those that open it.
# Usage: package_test.sh BUILD_FOLDER VERSION WORK_FOLDER
set -uo pipefail
build=$1
version=$2
work=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$work" && mkdir -p "$work" || exit 1
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$work/transformatory_${version}_$(dpkg --print-architecture).deb

# Shown: errors (E:), warnings (W:), information (I:) and the overridden tags with their reasons (O:, N:).
echo "lintian $(basename "$deb"):"
lintian --fail-on none --display-info --show-overrides "$deb" 2>&1 | tee "$work/lintian.txt" || fail "lintian did not run"
grep -q '^[EW]: ' "$work/lintian.txt" && fail "lintian reports an error or a warning"
grep -Eq 'unused-override|mismatched-override' "$work/lintian.txt" && fail "an override no longer matches its tag"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Version) == "$version" ]] || fail "the package's version is $(field Version), not $version"
repeated=$(field Depends | tr ',|' '\n\n' | sed -E 's/^ +//; s/[ (].*//' | sort | uniq -d)
[[ -z $repeated ]] || fail "Depends names $repeated more than once: $(field Depends)"

tree=$work/tree
dpkg-deb --extract "$deb" "$tree" || { echo "FAIL: dpkg-deb could not unpack $deb"; exit 1; }
said=$(env -i "$tree/usr/bin/transformatory" --version)
[[ $said == "transformatory $version" ]] || fail "the packaged program says \"$said\""
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" \
    "$tree/usr/share/metainfo/org.transformatory.Transformatory.metainfo.xml" ||
    fail "the AppStream file names no release $version"

# man as an installed system runs it: the manual path from MANPATH, the language from the locale (given
# with -L, so that the Polish locale need not be generated here).
first_heading() { env -i PATH="$PATH" MANPATH="$tree/usr/share/man" LC_ALL=C.UTF-8 man "$@" transformatory | sed -n 3p; }
[[ $(first_heading) == NAME ]] || fail "man transformatory shows no English page"
[[ $(first_heading -L pl_PL.UTF-8) == NAZWA ]] || fail "man transformatory in a Polish locale shows no Polish page"

# The desktop entry and the design files' type, as a desktop finds them: the package's share folder first
# among the data folders, its MIME database built as shared-mime-info's trigger builds it on installing.
share=$tree/usr/share
desktop_file=$share/applications/org.transformatory.Transformatory.desktop
desktop-file-validate "$desktop_file" >"$work/desktop-file-validate.txt" 2>&1 ||
    { cat "$work/desktop-file-validate.txt"; fail "the desktop entry does not validate"; }
grep -q '^Exec=transformatory %f$' "$desktop_file" || fail "the desktop entry's Exec takes no file"
update-mime-database "$share/mime" >"$work/update-mime-database.txt" 2>&1 ||
    { cat "$work/update-mime-database.txt"; fail "update-mime-database could not read the package's types"; }
echo '{}' >"$work/x.trafo" # JSON inside: the name alone must give the type
xdg() { env -i PATH="$PATH" HOME="$work" XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$share:/usr/share" "$@"; }
type=$(xdg xdg-mime query filetype "$work/x.trafo")
[[ $type == application/x-transformatory-projekt ]] || fail "xdg-mime gives x.trafo the type \"$type\""
update-desktop-database "$share/applications" 2>/dev/null || fail "update-desktop-database could not read the entry"
grep -q '^application/x-transformatory-projekt=org.transformatory.Transformatory.desktop;$' \
    "$share/applications/mimeinfo.cache" || fail "the desktop entry does not open the design files"

((failures == 0)) && echo "The package is sound." || exit 1
