#!/usr/bin/env bash
# The real executable's memory on private X servers of 1920 x 1080 and 3840 x 2160: the
# peak resident size (VmHWM) and the heap (the break heap and the other anonymous
# mappings, where malloc's large blocks live) at the start window after the splash, and
# in a game that has shown figures and fired shots. Goals: under 16 MB peak at the start
# window, under 28 MB in a 1920 x 1080 game and under 48 MB at 3840 x 2160.
# Usage: bench/memory.sh build/release/app/kobalwig
. "$(dirname "$0")/../tests/e2e/lib.sh"
exe=$(realpath "$1")

# report WHERE: the peak resident size so far and the heap now, in MB.
report() {
    local peak heap
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status")
    heap=$(awk '/^[0-9a-f]+-[0-9a-f]+ / {name = $6} /^Rss:/ && (name == "" || name == "[heap]") {kb += $2} END {print kb}' "/proc/$GAME_PID/smaps")
    printf '%-34s peak %5.1f MB, heap %4.1f MB\n' "$1:" "$(echo "$peak / 1024" | bc -l)" \
        "$(echo "$heap / 1024" | bc -l)"
}

for size in 1920x1080 3840x2160; do
    SCREEN_W=${size%x*} SCREEN_H=${size#*x} start_xvfb
    start_game "$exe"
    dismiss_splash
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
    # Once the start window has drawn and settled.
    sleep 1
    report "$size, the start window"
    click_control "$start" ID_FORM1 Start
    field=$(wait_other_window "$start") || fail "no field"
    # The key help, the count-down, figures showing; shots at the middle of the field.
    sleep 6
    for _ in 1 2 3; do
        click_in "$field" 400 300
        sleep 1.5
    done
    report "$size, a game"
    stop_xvfb
done
