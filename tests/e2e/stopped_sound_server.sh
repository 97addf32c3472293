#!/usr/bin/env bash
# A sound server that stops answering (SIGSTOP) holds neither the game nor its end: the
# splash shows and SIGTERM ends the game, with the server stopped before the start, and
# with it stopped while the splash sounds. Only the sound is missing.
. "$(dirname "$0")/lib.sh"
exe=$1
command -v pulseaudio >/dev/null || { echo "pulseaudio missing: skipped"; exit 77; }
PULSE_PID=
stop_pulse() {
    [ -n "$PULSE_PID" ] && kill -CONT "$PULSE_PID" 2>/dev/null && kill "$PULSE_PID" 2>/dev/null
    PULSE_PID=
}
trap 'stop_pulse; cleanup' EXIT

# start_pulse: a private PulseAudio server with a null sink, once it listens.
start_pulse() {
    local dir="$E2E_TMP/pulse"
    mkdir -p "$dir"
    cat >"$dir/e2e.pa" <<PA
load-module module-null-sink sink_name=e2e
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native
set-default-sink e2e
PA
    HOME="$dir" PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir" pulseaudio -n -F "$dir/e2e.pa" \
        --daemonize=no --exit-idle-time=-1 --use-pid-file=no >"$dir/log" 2>&1 &
    PULSE_PID=$!
    export PULSE_SERVER="unix:$dir/native" PULSE_RUNTIME_PATH="$dir" SDL_AUDIODRIVER=pulseaudio
    eventually pactl info >/dev/null 2>&1 || fail "pulseaudio did not start: $(cat "$dir/log")"
}

ms() { date +%s%3N; }

# end_game: SIGTERM, then the game's end, timed to the millisecond under a watchdog of
# 20 seconds; sets GAME_CODE and ENDED_MS.
end_game() {
    local t0 watchdog
    t0=$(ms)
    kill -TERM "$GAME_PID"
    (sleep 20 && kill -KILL "$GAME_PID") 2>/dev/null &
    watchdog=$!
    GAME_CODE=0
    wait "$GAME_PID" || GAME_CODE=$?
    ENDED_MS=$(($(ms) - t0))
    kill "$watchdog" 2>/dev/null || fail "the game did not end within 20 s of SIGTERM"
    GAME_PID=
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
