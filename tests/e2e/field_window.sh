#!/usr/bin/env bash
# The playing field's window on a real display, without a window manager and under
# openbox, with a panel along the bottom of the screen: the field covers the whole
# screen and the panel; the message box and the name entry appear over it, centred on
# it, with the keyboard; Enter answers the box, typing goes into the name; once the
# field has closed nothing of it is left on the screen.
# Usage: field_window.sh GAME FIELD_WINDOW XLOOK (the game itself is not used)
. "$(dirname "$0")/lib.sh"
shift
field_exe=$1
XLOOK=$2
WHITE="255 255 255"
BLACK="0 0 0"

# frame_top WIN: the height the window manager's frame adds above the client (0 without).
frame_top() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = [0-9]*, [0-9]*, \([0-9]*\), [0-9]*$/\1/p' |
        grep . || echo 0
}

# centred WIN: the window's middle is the screen's, to a pixel across, and down by no more
# than the title bar that a window manager puts above the client (its height depends on
# the desktop's fonts).
centred() {
    read -r x y w h < <(window_geometry "$1")
    local dx=$(((2 * x + w) - 1024)) dy=$(((2 * y + h) - 768)) top
    top=$(frame_top "$1")
    [ "${dx#-}" -le 2 ] && [ "$dy" -ge -2 ] && [ "$dy" -le $((2 * top + 2)) ]
}

# shows COLOUR X Y...: every one of the points of the screen has that colour (SEEN:
# the colours they have).
shows() {
    local colour=$1
    shift
    seen=$("$XLOOK" pixel "$@" | sort -u | tr '\n' ,)
    [ "$seen" = "$colour," ]
}

# wait_focus PATTERN: the window whose whole title matches, once it is mapped and has
# the keyboard.
wait_focus() {
    local win
    win=$(wait_window "$1") || return 1
    expect_focus "$win" "$1"
    echo "$win"
}

run() {
    local wm=$1
    start_xvfb -wr
    start_wm "$wm"
    start_panel
    "$field_exe" >"$E2E_TMP/name" 2>"$E2E_TMP/field.err" &
    GAME_PID=$!
    local field
    field=$(wait_found --pid "$GAME_PID") ||
        fail "$wm: no field"
    [ "$(window_geometry "$field")" = "0 0 1024 768" ] ||
        fail "$wm: the field lies at $(window_geometry "$field"), not over the whole screen"
    eventually shows "$BLACK" 5 760 || fail "$wm: the panel shows over the field ($seen)"
    local box
    box=$(wait_focus "\\|\\|\\| Glumm Over \\|\\|\\|") || fail "$wm: the message box lacks the keyboard"
    centred "$box" || fail "$wm: the message box lies at $(window_geometry "$box")"
    xdotool key Return
    local entry
    entry=$(wait_focus "Kobalwig") || fail "$wm: the name entry lacks the keyboard"
    centred "$entry" || fail "$wm: the name entry lies at $(window_geometry "$entry")"
    xdotool type Glumm
    xdotool key Return
    eventually test -s "$E2E_TMP/name" || true
    [ "$(cat "$E2E_TMP/name")" = Glumm ] || fail "$wm: the name typed was '$(cat "$E2E_TMP/name")'"
    eventually shows "$WHITE" 512 384 5 5 1018 5 5 700 ||
        fail "$wm: the closed field left $seen on the screen"
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "$wm: exit code $GAME_CODE: $(cat "$E2E_TMP/field.err")"
    stop_xvfb
    echo "$wm: field over the whole screen and the panel; box and name entry centred with the keyboard; nothing left"
}

command -v openbox >/dev/null || fail "openbox is missing (scripts/setup installs it)"
run none
run openbox
