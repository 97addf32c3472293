#!/usr/bin/env bash
# The real executable under a private X server: start to the splash on the screen, as
# the X server sees it (the window mapped and all its pixels drawn), beside bare SDL and
# libjpeg showing the same picture (goal: at most 1.1 times that; medians of 31 runs in
# turns), with SDL's dummy sound driver and, where pulseaudio is installed, on a private
# PulseAudio server with a null sink as a desktop has; the control, the yardstick against
# itself (1.0 but for the machine's noise); then the CPU while the splash and then the
# start window wait (under 0.5 % of a core each).
# Usage: bench/executable.sh build/release/app/kobalwig build/release/bench
. "$(dirname "$0")/../tests/e2e/lib.sh"
exe=$(realpath "$1")
bench=$(realpath "$2")
seconds=20
runs=31

# The game keeps SDL off the session bus; bare SDL with none in its environment would
# start one through dbus-launch in every run (and leave its daemon behind): not the same job.
export DBUS_SESSION_BUS_ADDRESS=disabled:

SCREEN_W=1920 SCREEN_H=1080 start_xvfb
cp "$exe" "$E2E_TMP/kobalwig"

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "with SDL's dummy sound driver:"
"$bench/bench_splash_on_screen" "$runs" "$E2E_TMP/kobalwig" "$bench/bench_bare_splash"
if command -v pulseaudio >/dev/null; then
    start_pulse
    echo "on a PulseAudio server:"
    "$bench/bench_splash_on_screen" "$runs" "$E2E_TMP/kobalwig" "$bench/bench_bare_splash"
    stop_pulse
fi
echo "the control, the yardstick against itself:"
"$bench/bench_splash_on_screen" "$runs" "$bench/bench_bare_splash" "$bench/bench_bare_splash"

# The process's own user and system time, in clock ticks: unlike the sum over its
# threads, it keeps the time of threads that have ended (SDL's audio thread does).
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$GAME_PID/stat")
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

start_game "$exe"
splash=$(wait_splash) || fail "no splash"
# After the shot, the cry and the sound device's closing: the waiting, not the start.
sleep 4
cpu_while "the splash"
click_middle "$splash"
wait_window "Kobalwig \| der Tolpo-Shooter" >/dev/null || fail "no start window"
sleep 1
cpu_while "the start window"
