#!/usr/bin/env bash
# The real executable under a private X server: start to the start window on screen
# (budget 150 ms to the first window), CPU while it waits (under 0.5 % of a core) and
# peak memory (under 40 MB). Usage: bench/executable.sh build/release/app/kobalwig
set -euo pipefail
exe=$(realpath "$1")
seconds=20
tmp=$(mktemp -d)
game=
xvfb=
# The game goes before its X server, so that it does not report the server's loss.
cleanup() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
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

start=$(date +%s%N)
"$tmp/kobalwig" &
game=$!
until xdotool search --onlyvisible --name "^Kobalwig" >/dev/null 2>&1; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before it showed a window"
    [ $(($(date +%s%N) - start)) -lt 10000000000 ] || fail "no window after 10 s"
done
shown=$(date +%s%N)
echo "start to first window: $(((shown - start) / 1000000)) ms"
sleep 1

# The process's own user and system time, in clock ticks: unlike the sum over its
# threads, it keeps the time of threads that have ended (SDL's audio thread does).
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$game/stat")
    read -r -a fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))  # utime and stime, fields 14 and 15 of stat
}
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
hz=$(getconf CLK_TCK)
echo "CPU while waiting: $(echo "scale=3; ($after - $before) * 100 / ($hz * $seconds)" | bc) %" \
    "of a core over $seconds s (one tick is $(echo "scale=3; 100 / ($hz * $seconds)" | bc) %)"
echo "peak memory: $(awk '/VmHWM/ {print $2 / 1024 " MB"}' "/proc/$game/status")"
