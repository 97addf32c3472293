#!/usr/bin/env bash
# The real executable under a private X server: start to the start window on screen
# (budget 150 ms to the first window), CPU while it waits (under 0.5 % of a core) and
# peak memory (under 40 MB). Usage: bench/executable.sh build/release/app/kobalwig
set -euo pipefail
exe=$(realpath "$1")
tmp=$(mktemp -d)
trap 'kill "$game" "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
exec 3<> "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
while [ ! -s "$tmp/displayfd" ]; do sleep 0.02; done
export DISPLAY=":$(head -n1 "$tmp/displayfd")" SDL_AUDIODRIVER=dummy
cp "$exe" "$tmp/kobalwig"
start=$(date +%s%N)
"$tmp/kobalwig" &
game=$!
until xdotool search --onlyvisible --name "^Kobalwig" >/dev/null 2>&1; do :; done
shown=$(date +%s%N)
echo "start to first window: $(((shown - start) / 1000000)) ms"
sleep 1
# Run time of every thread in nanoseconds, finer than the scheduler's ticks.
cpu_ns() { cat /proc/"$game"/task/*/schedstat | awk '{sum += $1} END {print sum}'; }
before=$(cpu_ns)
sleep 10
after=$(cpu_ns)
echo "CPU while waiting: $(echo "scale=3; ($after - $before) / 100000000" | bc) % of a core"
echo "peak memory: $(awk '/VmHWM/ {print $2 / 1024 " MB"}' "/proc/$game/status")"
