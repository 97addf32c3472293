#!/usr/bin/env bash
# The playing field's window on a real display, without a window manager and under
# openbox, with a panel along the bottom of the screen: the field covers the whole
# screen and the panel; the message box and the name entry appear over it, centred on
# it, with the keyboard; Enter answers the box, typing goes into the name; once the
# field has closed nothing of it is left on the screen.
# Usage: field_window.sh GAME FIELD_WINDOW XPANEL XPIXEL (the game itself is not used)
. "$(dirname "$0")/lib.sh"
shift
field_exe=$1
panel_exe=$2
pixel=$3
WHITE=ffffff
BLACK=000000
RED=ff0000

# geometry WIN: "X Y W H" of the window's client area on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# frame_top WIN: the height the window manager's frame adds above the client (0 without).
frame_top() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = [0-9]*, [0-9]*, \([0-9]*\), [0-9]*$/\1/p' |
        grep . || echo 0
}

# centred WIN: the window's middle is the screen's, to a pixel across, and down by no more
# than the title bar that a window manager puts above the client (its height depends on
# the desktop's fonts).
centred() {
    read -r x y w h < <(geometry "$1")
    local dx=$(((2 * x + w) - 1024)) dy=$(((2 * y + h) - 768)) top
    top=$(frame_top "$1")
    [ "${dx#-}" -le 2 ] && [ "$dy" -ge -2 ] && [ "$dy" -le $((2 * top + 2)) ]
}

# shows COLOUR X Y...: every one of the points of the screen has that colour (SEEN:
# the colours they have).
shows() {
    local colour=$1
    shift
    seen=$("$pixel" "$@" | sort -u | tr '\n' ' ')
    [ "$seen" = "$colour " ]
}

# wait_focus PATTERN: the window whose whole title matches, once it is mapped and has
# the keyboard. A search can trip over a window that goes meanwhile: it is retried.
wait_focus() {
    local win
    local deadline=$((SECONDS + 20))
    while [ $SECONDS -lt $deadline ]; do
        win=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        if [ -n "$win" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ]; then
            echo "$win"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

run() {
    local wm=$1
    start_xvfb -wr
    if [ "$wm" = openbox ]; then start_openbox; fi
    "$panel_exe" &
    PANEL_PID=$!
    wait_window xpanel >/dev/null ||
        fail "$wm: no panel"
    "$field_exe" >"$E2E_TMP/name" 2>"$E2E_TMP/field.err" &
    GAME_PID=$!
    local field
    field=$(wait_found --pid "$GAME_PID") ||
        fail "$wm: no field"
    [ "$(geometry "$field")" = "0 0 1024 768" ] ||
        fail "$wm: the field lies at $(geometry "$field"), not over the whole screen"
    eventually shows $BLACK 5 760 || fail "$wm: the panel shows over the field ($seen)"
    local box
    box=$(wait_focus "\\|\\|\\| Glumm Over \\|\\|\\|") || fail "$wm: the message box lacks the keyboard"
    centred "$box" || fail "$wm: the message box lies at $(geometry "$box")"
    xdotool key Return
    local entry
    entry=$(wait_focus "Kobalwig") || fail "$wm: the name entry lacks the keyboard"
    centred "$entry" || fail "$wm: the name entry lies at $(geometry "$entry")"
    xdotool type Glumm
    xdotool key Return
    eventually test -s "$E2E_TMP/name" || true
    [ "$(cat "$E2E_TMP/name")" = Glumm ] || fail "$wm: the name typed was '$(cat "$E2E_TMP/name")'"
    eventually shows $WHITE 512 384 5 5 1018 5 5 700 ||
        fail "$wm: the closed field left $seen on the screen"
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "$wm: exit code $GAME_CODE: $(cat "$E2E_TMP/field.err")"
    kill "$PANEL_PID" ${WM_PID:+"$WM_PID"} 2>/dev/null || true
    WM_PID=
    kill "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    echo "$wm: field over the whole screen and the panel; box and name entry centred with the keyboard; nothing left"
}

command -v openbox >/dev/null || fail "openbox is missing (scripts/setup installs it)"
run none
run openbox
