#!/usr/bin/env bash
# The real executable's memory on private X servers of 1920 x 1080 and 3840 x 2160: the
# peak resident size (VmHWM) and the heap (the break heap and the other anonymous
# mappings, where malloc's large blocks live) at the start window after the splash, and
# in a game that has shown figures and fired shots. Goals: under 16 MB peak at the start
# window, under 28 MB in a 1920 x 1080 game and under 48 MB at 3840 x 2160.
# Usage: bench/memory.sh build/release/app/kobalwig
set -euo pipefail
exe=$(realpath "$1")
tmp=$(mktemp -d)
game=
xvfb=
# The game goes before its X server, so that it does not report the server's loss.
stop_all() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    game=
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    xvfb=
}
cleanup() {
    stop_all
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "memory.sh: $*" >&2
    exit 1
}

start_xvfb() {
    rm -f "$tmp/displayfd"
    exec 3<> "$tmp/displayfd"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 250); do
        [ -s "$tmp/displayfd" ] && break
        sleep 0.02
    done
    [ -s "$tmp/displayfd" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$tmp/displayfd")" SDL_AUDIODRIVER=dummy
}

# window [NAME]: waits up to 10 s for a visible window of the game, titled NAME if given
# (the splash and the field are the only windows shown without the start window), and
# prints its id.
window() {
    local w
    for _ in $(seq 500); do
        for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
            if [ $# -eq 0 ] || [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
                echo "$w"
                return
            fi
        done
        sleep 0.02
    done
    fail "no window ${1:+\"$1\" }within 10 s"
}

# report WHERE: the peak resident size so far and the heap now, in MB.
report() {
    local peak heap
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$game/status")
    heap=$(awk '/^[0-9a-f]+-[0-9a-f]+ / {name = $6} /^Rss:/ && (name == "" || name == "[heap]") {kb += $2} END {print kb}' "/proc/$game/smaps")
    printf '%-34s peak %5.1f MB, heap %4.1f MB\n' "$1:" "$(echo "$peak / 1024" | bc -l)" \
        "$(echo "$heap / 1024" | bc -l)"
}

cp "$exe" "$tmp/kobalwig"
for size in 1920x1080 3840x2160; do
    start_xvfb "$size"
    "$tmp/kobalwig" &
    game=$!
    splash=$(window)
    xdotool mousemove --window "$splash" 175 200 click 1
    start=$(window "Kobalwig | der Tolpo-Shooter")
    sleep 1
    report "$size, the start window"
    xdotool mousemove --window "$start" 139 278 click 1
    # The start window hides before the field shows.
    sleep 1
    field=$(window)
    # The key help, the count-down, figures showing; shots at the middle of the field.
    sleep 6
    for _ in 1 2 3; do
        xdotool mousemove --window "$field" 400 300 click 1
        sleep 1.5
    done
    report "$size, a game"
    stop_all
done
