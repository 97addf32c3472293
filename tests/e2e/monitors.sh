#!/usr/bin/env bash
# Two monitors side by side on one 3840 x 1080 screen (RandR monitors, as a desktop's
# display settings make them): the screen is the primary monitor. The splash and the
# start window lie wholly on it, and the field covers it, 1920 x 1080, whichever side
# it is on.
# Usage: monitors.sh EXE [WM]   (with WM, openbox say: under that window manager)
. "$(dirname "$0")/lib.sh"
exe=$1
SCREEN_W=3840
SCREEN_H=1080
start_xvfb
start_wm "${2:-none}"

# on_monitor WINDOW WHAT LEFT: the window's client area wholly inside the monitor of
# 1920 x 1080 at LEFT, 0.
on_monitor() {
    local x y w h
    read -r x y w h < <(window_geometry "$1")
    [ "$x" -ge "$3" ] && [ $((x + w)) -le $(($3 + 1920)) ] && [ "$y" -ge 0 ] &&
        [ $((y + h)) -le 1080 ] || fail "$2 is at $x,$y ${w}x$h, not on the monitor at $3,0"
}

# play_on LEFT: a game started and its field opened, with the primary monitor at LEFT.
play_on() {
    local left=$1 splash start field
    start_game "$exe"
    splash=$(wait_splash) || fail "no splash"
    on_monitor "$splash" "the splash" "$left"
    click_middle "$splash"
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
    on_monitor "$start" "the start window" "$left"
    click_control "$start" ID_FORM1 Start
    field=$(wait_other_window "$start") || fail "no playing field"
    field_on() { [ "$(window_geometry "$field")" = "$left 0 1920 1080" ]; }
    eventually field_on || fail "the field is at $(window_geometry "$field"), not 1920x1080 at $left,0"
    stop "$GAME_PID"
    GAME_PID=
}

# The primary monitor holds the screen's one output; a name with "*" marks it primary.
monitors() {
    xrandr --delmonitor LEFT >/dev/null 2>&1 || true
    xrandr --delmonitor RIGHT >/dev/null 2>&1 || true
    xrandr --setmonitor "$1" 1920/508x1080/286+0+0 "$2"
    xrandr --setmonitor "$3" 1920/508x1080/286+1920+0 "$4"
}
monitors "*LEFT" screen RIGHT none
play_on 0
monitors LEFT none "*RIGHT" screen
play_on 1920
echo "the splash, the start window and the field on the primary monitor, left and right${2:+, under $2}"
