#!/usr/bin/env bash
# The real executable under a private X server: start to the splash on the screen, as
# the X server sees it (the window mapped and all its pixels drawn), beside bare SDL and
# libjpeg showing the same picture (goal: at most 1.3 times that; medians of 15 runs in
# turns), with SDL's dummy sound driver and, where pulseaudio is installed, on a private
# PulseAudio server with a null sink as a desktop has; then the CPU while the splash and
# then the start window wait (under 0.5 % of a core each).
# Usage: bench/executable.sh build/release/app/kobalwig build/release/bench
set -euo pipefail
exe=$(realpath "$1")
bench=$(realpath "$2")
seconds=20
runs=15
tmp=$(mktemp -d)
game=
xvfb=
pulse=
# The game goes before its X server, so that it does not report the server's loss.
cleanup() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    [ -z "$pulse" ] || kill "$pulse" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "executable.sh: $*" >&2
    exit 1
}

exec 3<> "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 250); do
    [ -s "$tmp/displayfd" ] && break
    sleep 0.02
done
[ -s "$tmp/displayfd" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$tmp/displayfd")" SDL_AUDIODRIVER=dummy
cp "$exe" "$tmp/kobalwig"

echo "with SDL's dummy sound driver:"
"$bench/bench_splash_on_screen" "$runs" "$tmp/kobalwig" "$bench/bench_bare_splash"
if command -v pulseaudio >/dev/null; then
    mkdir "$tmp/pulse"
    printf '%s\n' "load-module module-null-sink sink_name=bench rate=44100" \
        "load-module module-native-protocol-unix auth-anonymous=1 socket=$tmp/pulse/native" \
        "load-module module-suspend-on-idle" "set-default-sink bench" >"$tmp/pulse/bench.pa"
    HOME="$tmp/pulse" PULSE_RUNTIME_PATH="$tmp/pulse" PULSE_STATE_PATH="$tmp/pulse" \
        pulseaudio -n -F "$tmp/pulse/bench.pa" --daemonize=no --exit-idle-time=-1 \
        >/dev/null 2>&1 &
    pulse=$!
    for _ in $(seq 250); do
        [ -S "$tmp/pulse/native" ] && break
        sleep 0.02
    done
    [ -S "$tmp/pulse/native" ] || fail "pulseaudio did not start"
    echo "on a PulseAudio server:"
    env -u SDL_AUDIODRIVER PULSE_SERVER="unix:$tmp/pulse/native" PULSE_RUNTIME_PATH="$tmp/pulse" \
        "$bench/bench_splash_on_screen" "$runs" "$tmp/kobalwig" "$bench/bench_bare_splash"
    kill "$pulse"
    wait "$pulse" 2>/dev/null || true
    pulse=
fi

# start PROGRAM: starts it and waits until it has a window on the screen; the process
# stays in $game. (Not in a subshell: that would take $game, and the exit trap with it.)
start() {
    local begin
    begin=$(date +%s%N)
    "$1" &
    game=$!
    until xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; do
        kill -0 "$game" 2>/dev/null || fail "$1 ended before it showed a window"
        [ $(($(date +%s%N) - begin)) -lt 10000000000 ] || fail "no window after 10 s"
    done
}

# The process's own user and system time, in clock ticks: unlike the sum over its
# threads, it keeps the time of threads that have ended (SDL's audio thread does).
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$game/stat")
    read -r -a fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))  # utime and stime, fields 14 and 15 of stat
}
hz=$(getconf CLK_TCK)
cpu_while() {
    local before after
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    echo "CPU while $1 waits: $(echo "scale=3; ($after - $before) * 100 / ($hz * $seconds)" | bc) %" \
        "of a core over $seconds s (one tick is $(echo "scale=3; 100 / ($hz * $seconds)" | bc) %)"
}

start "$tmp/kobalwig"
# After the shot, the cry and the sound device's closing.
sleep 4
cpu_while "the splash"
splash=$(xdotool search --onlyvisible --pid "$game" | head -n1)
xdotool mousemove --window "$splash" 175 200
xdotool click 1
xdotool search --sync --onlyvisible --name "^Kobalwig \| der Tolpo-Shooter\$" >/dev/null
sleep 1
cpu_while "the start window"
