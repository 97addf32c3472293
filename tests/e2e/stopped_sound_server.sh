#!/usr/bin/env bash
# A sound server that stops answering (SIGSTOP) holds neither the game nor its end: the
# splash shows and SIGTERM ends the game, with the server stopped before the start, and
# with it stopped while the splash sounds. Only the sound is missing.
. "$(dirname "$0")/lib.sh"
exe=$1
command -v pulseaudio >/dev/null || { echo "pulseaudio missing: skipped"; exit 77; }
# A stopped server takes no other signal: it goes on before the toolkit ends it.
trap '[ -z "$PULSE_PID" ] || kill -CONT "$PULSE_PID" 2>/dev/null; cleanup' EXIT

ms() { date +%s%3N; }

# end_game: SIGTERM, then the game's end, timed to the millisecond; sets GAME_CODE and
# ENDED_MS.
end_game() {
    local t0
    t0=$(ms)
    kill -TERM "$GAME_PID"
    eventually e2e_gone "$GAME_PID" || fail "the game did not end within $PATIENCE s of SIGTERM"
    ENDED_MS=$(($(ms) - t0))
    wait_game
}

start_xvfb
start_pulse
export SDL_AUDIODRIVER=pulseaudio

kill -STOP "$PULSE_PID"
t0=$(ms)
start_game "$exe"
wait_splash >/dev/null || fail "no splash with the sound server stopped before the start"
t1=$(ms)
end_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after SIGTERM, the sound server stopped"
echo "stopped before the start: splash after $((t1 - t0)) ms, ended $ENDED_MS ms after SIGTERM"

kill -CONT "$PULSE_PID"
start_game "$exe"
wait_splash >/dev/null || fail "no splash"
# The shot sounds from 0.75 s after the splash has shown: the server stops during it.
sleep 0.9
kill -STOP "$PULSE_PID"
dismiss_splash
wait_window "Kobalwig | der Tolpo-Shooter" >/dev/null ||
    fail "no start window after the sound server stopped during the splash's sounds"
end_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after SIGTERM, the sound server stopped"
echo "stopped during the splash's shot: start window shown, ended $ENDED_MS ms after SIGTERM"
