#!/usr/bin/env bash
# Each library's headers only in the part that links it: SDL, SDL_ttf and FreeType in SDL's
# room of the platform (w/platform/sdl), Xlib and its extensions in X11's
# (w/platform/x11), Wayland's client headers in Wayland's (w/platform/wayland); libjpeg in
# w/media; GLib and GIO in w/system. The benchmarks' bare yardsticks in bench/bare may
# include SDL and libjpeg; the end-to-end tests' X clients and the benchmarks that watch
# the screen may include Xlib, and the end-to-end tests' Wayland client and the Wayland
# room's tests Wayland's headers. The build gives those libraries' include directories to
# their parts alone, but the system include path finds <SDL2/SDL.h>, <X11/Xlib.h> and
# <jpeglib.h> from anywhere, so the rule is checked here in every spelling. Exits 1 and
# names each offending line.
# Usage: third_party_includes.sh DIR   (the C and C++ files under DIR that git does not ignore)
set -euo pipefail
# shellcheck source=source_files.sh
source "$(dirname "$0")/source_files.sh"
cd "$1"

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
sdl="${include}([<\"]([^>\"]*/)?(SDL[^/>\"]*|begin_code|close_code|ft2build)\.h[>\"]|[<\"](SDL2|freetype2?)/|FT_[A-Z0-9_]+_H)"
jpeg="${include}[<\"]([^>\"]*/)?(jpeglib|jerror|jconfig|jmorecfg|turbojpeg)\.h[>\"]"
gio="${include}[<\"]((glib|glib-object|gio|gmodule)\.h|(glib|gio|gobject|gmodule|gio-unix-2\.0)/)"
x11="${include}[<\"](X11|xcb)/"
wayland="${include}[<\"]([^>\"]*/)?(wayland-[a-z-]+|[a-z0-9-]+-client-protocol|libdecor)\.h[>\"]"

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
    case $file in
    w/platform/x11/* | tests/e2e/* | bench/*) ;;
    *) if grep -nHE "$x11" "$file"; then found=1; fi ;;
    esac
    case $file in
    w/platform/wayland/* | tests/e2e/* | tests/w/platform/*wayland*) ;;
    *) if grep -nHE "$wayland" "$file"; then found=1; fi ;;
    esac
done <<<"$files"

if [ "$found" -ne 0 ]; then
    echo "SDL, SDL_ttf and FreeType belong to w/platform/sdl, Xlib to w/platform/x11, Wayland to" \
        "w/platform/wayland, libjpeg to w/media, GLib and GIO to w/system"
    exit 1
fi
echo "third-party headers only where they belong"
