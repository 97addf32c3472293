#!/usr/bin/env bash
# SIGTERM, and SIGHUP as a closed terminal sends it, end the game the orderly way:
# through the start window's close handlers, which write the high-score file, with exit
# code 0.
. "$(dirname "$0")/lib.sh"
exe=$1
start_xvfb
for signal in TERM HUP; do
    rm -f "$E2E_TMP/game/kobalwig.hsc"
    start_game "$exe"
    dismiss_splash
    wait_window "Kobalwig | der Tolpo-Shooter" >/dev/null || fail "no start window"
    kill -"$signal" "$GAME_PID"
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after SIG$signal"
    [ -s "$E2E_TMP/game/kobalwig.hsc" ] || fail "no high-score file after SIG$signal"
done
echo "SIGTERM and SIGHUP: exit code 0, high-score file written"
