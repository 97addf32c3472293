#!/usr/bin/env bash
# The play-time box and the desktop's clipboard, with xclip as the other program: what
# the box copies, xclip reads; what xclip offers, the box pastes, up to its line break.
# The box first holds "abc", which Start refuses, so only a select-all and a paste
# that both worked start the game. The paste ends at a lone carriage return, as at any
# line break: past it, the box would hold 459, which Start refuses too.
. "$(dirname "$0")/lib.sh"
exe=$1
xclose=$2
XCLIP_PID=
stop_xclip() {
    if [ -n "$XCLIP_PID" ]; then
        kill "$XCLIP_PID" 2>/dev/null || true
        wait "$XCLIP_PID" 2>/dev/null || true
        XCLIP_PID=
    fi
}
trap 'stop_xclip; cleanup' EXIT

start_xvfb
start_game "$exe"
dismiss_splash
start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"

click_control "$start" ID_FORM1 "$TIME_BOX"
xdotool key ctrl+a
xdotool type abc
xdotool key ctrl+a ctrl+c
copied=
copy_arrived() { copied=$(xclip -o -selection clipboard 2>/dev/null) && [ "$copied" = abc ]; }
eventually copy_arrived || fail "Ctrl+C put '${copied}' on the clipboard, not 'abc'"

# xclip owns the clipboard until the game takes it back or it is stopped.
printf '45\r9' | xclip -i -selection clipboard -quiet >/dev/null 2>&1 &
XCLIP_PID=$!
owner() { [ "$(xclip -o -selection clipboard 2>/dev/null | head -c 2)" = 45 ]; }
eventually owner || fail "xclip did not take the clipboard"
xdotool key ctrl+a shift+Insert
click_control "$start" ID_FORM1 Start
field=$(wait_other_window "$start") || fail "no window after Start"
# The field covers the screen; the refusal of a bad time is a small message box.
[ "$(window_geometry "$field")" = "0 0 $SCREEN_W $SCREEN_H" ] ||
    fail "no game after pasting 45: the box did not take it ($(xdotool getwindowname "$field"))"
stop_xclip
xdotool key Escape
eventually find_window "Kobalwig \| der Tolpo-Shooter" >/dev/null ||
    fail "the start window did not come back after Escape"
"$xclose" "Kobalwig | der Tolpo-Shooter" || fail "could not ask the window to close"
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE"
echo "Ctrl+C gave xclip 'abc'; Ctrl+A and Shift+Insert took '45' from it and Start began a game"
