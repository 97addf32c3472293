#!/usr/bin/env bash
# A kobalwig.hsc beside the executable that is no high-score file (a FIFO with no
# writer, a directory) neither stops the start nor is overwritten:
# the start window comes, the close ends the game with exit code 0, and the thing is
# left as it was.
. "$(dirname "$0")/lib.sh"
exe=$1
start_xvfb
hsc="$E2E_TMP/game/kobalwig.hsc"

run_and_close() {
    start_game "$exe"
    dismiss_splash
    wait_window "Kobalwig | der Tolpo-Shooter" >/dev/null || fail "$1: no start window"
    kill -TERM "$GAME_PID"
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "$1: exit code $GAME_CODE"
    [ "$(ls -A "$E2E_TMP/game")" = "$(printf 'kobalwig\nkobalwig.hsc')" ] ||
        fail "$1: left $(ls -A "$E2E_TMP/game")"
}

mkdir -p "$E2E_TMP/game"
mkfifo "$hsc"
run_and_close FIFO
[ -p "$hsc" ] || fail "the FIFO was replaced"
rm "$hsc"

mkdir "$hsc"
touch "$hsc/inside"
run_and_close directory
[ -d "$hsc" ] && [ -e "$hsc/inside" ] || fail "the directory was changed"
rm -r "$hsc"
echo "FIFO and directory: started, closed, left as they were"
