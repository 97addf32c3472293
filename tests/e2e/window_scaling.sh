#!/usr/bin/env bash
# The window scale that the desktop's settings daemon publishes for GTK (XSETTINGS
# Gdk/WindowScalingFactor) is the game's too, before Xft.dpi, which then sizes GTK's
# fonts alone: at 2 the splash is twice its 350 x 400; at 1 it keeps its size though
# the X resources say 192 dpi.
# Usage: window_scaling.sh EXE
. "$(dirname "$0")/lib.sh"
exe=$1
SCREEN_W=3840
SCREEN_H=2160
start_xvfb
echo "Xft.dpi: 192" | xrdb -merge

# splash_at FACTOR SIZE: with the settings daemon publishing FACTOR, the splash is SIZE.
splash_at() {
    local settings splash w h log="$E2E_TMP/xsettingsd.$1.log"
    printf 'Gdk/WindowScalingFactor %s\n' "$1" >"$E2E_TMP/xsettings.$1"
    spawn settings xsettingsd -c "$E2E_TMP/xsettings.$1" 2>"$log"
    owns() { grep -q "Took ownership" "$log"; }
    wait_for "settings daemon" owns
    start_game "$exe"
    splash=$(wait_splash) || fail "no splash"
    read -r _ _ w h < <(window_geometry "$splash")
    [ "${w}x$h" = "$2" ] || fail "the splash is ${w}x$h at a window scale of $1, not $2"
    stop "$GAME_PID" "$settings"
    GAME_PID=
}
splash_at 2 700x800
splash_at 1 350x400
echo "the splash at the desktop's window scale, 2 and 1, whatever Xft.dpi says"
