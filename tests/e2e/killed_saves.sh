#!/usr/bin/env bash
# 200 rounds of SIGTERM, which makes the game save as it closes, then SIGKILL 0 to 40 ms
# later, which may land inside that save. Each round starts without a table, so that the
# close writes one. The file is never torn, and the next ordinary run leaves no
# temporary file behind, also one that a kill left.
#   killed_saves.sh EXE
. "$(dirname "$0")/lib.sh"
exe=$1
start_xvfb
game=$E2E_TMP/game
hsc=$game/kobalwig.hsc

for round in $(seq 200); do
    rm -f "$hsc"
    start_game "$exe"
    wait_splash >/dev/null || fail "round $round: no splash"
    kill -TERM "$GAME_PID"
    sleep "$(printf '0.%03d' $((RANDOM % 41)))"
    kill -KILL "$GAME_PID" 2>/dev/null || true
    wait_game
    if [ -e "$hsc" ]; then
        [ "$(tr -cd '\0' <"$hsc" | wc -c)" = 18 ] || fail "round $round: a torn table"
    fi
done
left=$(find "$game" -name 'kobalwig.hsc.tmp-*' | wc -l)
# As a kill between making the temporary file and the rename leaves one.
printf 'x\0' >"$game/kobalwig.hsc.tmp-Kil1ed00"

start_game "$exe"
dismiss_splash
wait_window "Kobalwig \| der Tolpo-Shooter" >/dev/null || fail "no start window after the kills"
kill -TERM "$GAME_PID"
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE"
[ "$(find "$game" -name 'kobalwig.hsc.tmp-*')" = "" ] ||
    fail "temporary files left: $(find "$game" -name 'kobalwig.hsc.tmp-*' | wc -l)"
echo "200 kills ($left temporary files left by them), then one run: no temporary file"
