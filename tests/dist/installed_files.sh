#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks one kind of installed file the way
# the desktop and the package tools read it. Usage: installed_files.sh BUILD_DIR CHECK,
# CHECK one of desktop-entry, metainfo, icons, man-page, version.
set -euo pipefail
build=$1
check=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case $check in
desktop-entry)
    desktop-file-validate "$share/applications/kobalwig.desktop" || fail "desktop-file-validate"
    # The desktop groups windows by their class: SDL names it after the executable.
    grep -qx 'StartupWMClass=kobalwig' "$share/applications/kobalwig.desktop" ||
        fail "StartupWMClass is not the executable's name"
    grep -qx 'Icon=kobalwig' "$share/applications/kobalwig.desktop" || fail "Icon is not kobalwig"
    echo "desktop entry valid"
    ;;
metainfo)
    files=("$share"/metainfo/*.metainfo.xml)
    [ ${#files[@]} = 1 ] && [ -f "${files[0]}" ] || fail "not one metainfo file"
    appstreamcli validate --no-net "${files[0]}" || fail "appstreamcli validate"
    grep -q '<launchable type="desktop-id">kobalwig.desktop</launchable>' "${files[0]}" ||
        fail "the metainfo does not launch kobalwig.desktop"
    echo "metainfo valid"
    ;;
icons)
    theme=$share/icons/hicolor
    for size in 16 22 24 32 48 64 128 256; do
        png=$theme/${size}x${size}/apps/kobalwig.png
        [ -f "$png" ] || fail "no ${size}x${size} icon"
    done
    count=0
    for png in "$theme"/*x*/apps/*.png; do
        folder=$(basename "$(dirname "$(dirname "$png")")")
        actual=$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
        [ "$actual" = "$folder" ] || fail "$png is ${actual:-not a PNG}, not $folder"
        count=$((count + 1))
    done
    svg=$theme/scalable/apps/kobalwig.svg
    file -b "$svg" | grep -q '^SVG Scalable Vector Graphics image' || fail "$svg is not an SVG"
    echo "$count icons of the sizes their folders say, and the scalable one"
    ;;
man-page)
    page=$share/man/man6/kobalwig.6.gz
    [ -f "$page" ] || fail "no manual page in section 6"
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$prefix/warnings")
    if [ -s "$prefix/warnings" ]; then
        cat "$prefix/warnings" >&2
        fail "man reports warnings"
    fi
    grep -q '^KOBALWIG(6)' <<<"$out" || fail "the page does not render as KOBALWIG(6)"
    echo "manual page renders without warnings"
    ;;
version)
    # One version: what the program prints, the package's, the metadata's, the manual's.
    want=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    [ -n "$want" ] || fail "no project version in $build/CMakeCache.txt"
    exe=$(find "$prefix" -type f -name kobalwig -perm -u+x | head -n1)
    got_program=$("$exe" --version)
    [ "$got_program" = "kobalwig $want" ] || fail "the program says '$got_program', not $want"
    got_metainfo=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$share"/metainfo/*.metainfo.xml | head -n1)
    [ "$got_metainfo" = "$want" ] || fail "the newest metainfo release is '$got_metainfo', not $want"
    got_man=$(zcat "$share/man/man6/kobalwig.6.gz" | sed -n 's/^\.TH KOBALWIG 6 [^ ]* "Kobalwig \([^"]*\)".*/\1/p')
    [ "$got_man" = "$want" ] || fail "the manual page says '$got_man', not $want"
    got_changelog=$(zcat "$share"/doc/kobalwig/changelog.Debian.gz | sed -n '1s/^kobalwig (\([^-)]*\)-[0-9]*).*/\1/p')
    [ "$got_changelog" = "$want" ] || fail "the newest changelog entry is '$got_changelog', not $want"
    echo "version $want everywhere"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
