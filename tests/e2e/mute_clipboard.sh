#!/usr/bin/env bash
# A clipboard owner that never answers (and takes the clipboard back whenever another
# takes it, as clipboard managers do) holds the game no longer than a moment: thirty
# Ctrl+V in the play-time box, then Start opens the field at once (the pastes dropped,
# the box still holds its 30) and SIGTERM ends the game with 0 at once. SDL's own read
# froze the window for a second at each press, so the field came half a minute late.
# Usage: mute_clipboard.sh EXE XLOOK
. "$(dirname "$0")/lib.sh"
exe=$1
XLOOK=$2
# Generous for a loaded machine; a window frozen at each press needs 30 s for the field.
BOUND_S=15

start_xvfb
start_game "$exe"
dismiss_splash
start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
set_play_time "$start" 30
spawn MUTE_PID "$XLOOK" mute-clipboard >"$E2E_TMP/held"
wait_for "mute clipboard owner" grep -q held "$E2E_TMP/held"

xdotool key --delay 0 --repeat 30 ctrl+v
started=$(date +%s%N)
click_control "$start" ID_FORM1 Start
timeout "$BOUND_S" bash -c "until xdotool search --onlyvisible --pid $GAME_PID 2>/dev/null |
    grep -vx '$start' >/dev/null; do sleep 0.05; done" ||
    fail "no field within $BOUND_S s of 30 pastes from an owner that does not answer"
field=$(wait_other_window "$start") || fail "no field"
ended=$(date +%s%N)
[ "$(window_geometry "$field")" = "0 0 $SCREEN_W $SCREEN_H" ] ||
    fail "no game after the pastes: the box lost its 30 ($(xdotool getwindowname "$field"))"
echo "the field $(((ended - started) / 1000000)) ms after 30 pastes from a mute owner"

started=$(date +%s%N)
kill -TERM "$GAME_PID"
timeout "$BOUND_S" tail -s 0.01 --pid="$GAME_PID" -f /dev/null ||
    fail "the game did not end within $BOUND_S s of SIGTERM"
ended=$(date +%s%N)
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after SIGTERM"
echo "SIGTERM ended the game $(((ended - started) / 1000000)) ms after it, with 0"
