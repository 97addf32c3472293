#!/usr/bin/env bash
# Only w/platform/sdl includes SDL, SDL_ttf or FreeType headers; only w/media includes
# libjpeg; only w/system includes GLib and GIO; the benchmarks' bare yardsticks in
# bench/bare may include SDL and libjpeg. The build gives those libraries' include
# directories to their parts alone, but the system include path finds <SDL2/SDL.h> and
# <jpeglib.h> from anywhere, so the rule is checked here in every spelling. Exits 1 and names each offending line.
# Usage: third_party_includes.sh DIR   (the C and C++ files under DIR that git does not ignore)
set -euo pipefail
# shellcheck source=source_files.sh
source "$(dirname "$0")/source_files.sh"
cd "$1"

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
sdl="${include}([<\"]([^>\"]*/)?(SDL[^/>\"]*|begin_code|close_code|ft2build)\.h[>\"]|[<\"](SDL2|freetype2?)/|FT_[A-Z0-9_]+_H)"
jpeg="${include}[<\"]([^>\"]*/)?(jpeglib|jerror|jconfig|jmorecfg|turbojpeg)\.h[>\"]"
gio="${include}[<\"]((glib|glib-object|gio|gmodule)\.h|(glib|gio|gobject|gmodule|gio-unix-2\.0)/)"

files=$(lint_source_files)

found=0
while IFS= read -r file; do
    case $file in
    # The benchmarks' bare SDL baselines, which the layer is measured against.
    w/platform/sdl/* | bench/bare/*) ;;
    *) if grep -nHE "$sdl" "$file"; then found=1; fi ;;
    esac
    case $file in
    w/media/* | bench/bare/*) ;;
    *) if grep -nHE "$jpeg" "$file"; then found=1; fi ;;
    esac
    case $file in
    w/system/*) ;;
    *) if grep -nHE "$gio" "$file"; then found=1; fi ;;
    esac
done <<<"$files"

if [ "$found" -ne 0 ]; then
    echo "SDL, SDL_ttf and FreeType belong to w/platform/sdl, libjpeg to w/media, GLib and GIO to w/system"
    exit 1
fi
echo "third-party headers only where they belong"
