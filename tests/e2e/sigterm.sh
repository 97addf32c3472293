#!/usr/bin/env bash
# A SIGTERM ends the game the orderly way: through the start window's close handlers,
# which write the high-score file, with exit code 0.
. "$(dirname "$0")/lib.sh"
exe=$1
start_xvfb
start_game "$exe"
wait_window "Kobalwig | der Tolpo-Shooter" >/dev/null || fail "no start window"
kill -TERM "$GAME_PID"
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after SIGTERM"
echo "SIGTERM: exit code 0"
