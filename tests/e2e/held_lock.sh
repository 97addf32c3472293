#!/usr/bin/env bash
# Another game keeps its turn at the table for good (a lock on the game's folder, held
# by flock) while a game ends with an entry: the game tries again for a moment, then
# tells the player in a message box that names the file, and again when its start
# window closes. The table is left as it was, the exit code is 0, and standard error
# has a line for each.
#   held_lock.sh EXE XCLOSE XLOOK
. "$(dirname "$0")/lib.sh"
exe=$1
xclose=$2
xlook=$3
start_xvfb
game=$E2E_TMP/game
hsc=$game/kobalwig.hsc
start="Kobalwig \\| der Tolpo-Shooter"
told="Highscores nicht gespeichert"

# A table that any scoring game beats at every place.
mkdir -p "$game" "$E2E_TMP/cwd"
for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "platz $p" "0 punkte"; done >"$hsc"
cp "$hsc" "$E2E_TMP/before.hsc"
spawn holder flock "$game" sleep 3600
lock_held() { ! flock --nonblock "$game" true; }
wait_for "lock held on the game's folder" lock_held

start_game "$exe" 2>"$E2E_TMP/errors"
dismiss_splash
first=$(wait_found --all --pid "$GAME_PID" --name "^$start\$") || fail "no start window"
XLOOK=$xlook play_and_enter "$first" Gesperrt

# answer_told WHEN: the message box that says the table was not saved, answered.
answer_told() {
    local box
    box=$(wait_window "$told") || fail "$1: the player was not told"
    expect_focus "$box" "$1: the message box"
    xdotool key Return
}
answer_told "at the end of the game"
wait_window "Kobalwig \\| Die Highscores" >/dev/null || fail "no high-score window"
"$xclose" "Kobalwig | Die Highscores" || fail "could not close the high-score window"
again=$(wait_found --all --pid "$GAME_PID" --name "^$start\$") || fail "the start window did not come back"
click_control "$again" ID_FORM1 Beenden
answer_told "at the close"
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE"
cmp -s "$hsc" "$E2E_TMP/before.hsc" || fail "the table changed without its turn"
line="kobalwig: the high scores could not be saved in $hsc"
[ "$(grep -cxF "$line" "$E2E_TMP/errors")" = 2 ] ||
    fail "standard error does not say so twice: $(cat "$E2E_TMP/errors")"
echo "a held lock at the end of a game: the player told twice, with the file's name"
