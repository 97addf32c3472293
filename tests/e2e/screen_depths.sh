#!/usr/bin/env bash
# Every screen depth draws the start window: at 30 bits (10 a channel) the same pixels as
# at 24, at 16 bits the nearest colours in 5, 6 and 5 bits, and at 8 bits something
# that is not blank. The splash and the start window, each once it has stopped changing.
# Usage: screen_depths.sh EXE XGRAB
. "$(dirname "$0")/lib.sh"
exe=$1
xgrab=$2

# settled WINDOW FILE: the window's picture once two grabs in a row are the same.
settled() {
    "$xgrab" "$1" "$2.a" || return 1
    same_again() {
        "$xgrab" "$1" "$2" || return 1
        cmp -s "$2" "$2.a" && [ "$("$xgrab" lit "$2")" != 0 ] && return 0
        mv "$2" "$2.a"
        sleep 0.05
        false
    }
    eventually same_again "$1" "$2"
}

# grab_at DEPTH: the splash and the start window on a screen of that depth.
grab_at() {
    local splash start
    SCREEN_DEPTH=$1 start_xvfb
    start_game "$exe"
    splash=$(wait_splash) || fail "$1 bits: no splash"
    settled "$splash" "$E2E_TMP/splash-$1.ppm" || fail "$1 bits: the splash shows nothing"
    click_middle "$splash"
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "$1 bits: no start window"
    settled "$start" "$E2E_TMP/start-$1.ppm" || fail "$1 bits: the start window shows nothing"
    kill -TERM "$GAME_PID"
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "$1 bits: exit code $GAME_CODE"
    stop_xvfb
}

# same_as_24 DEPTH R G B: both pictures at DEPTH are those at 24 bits through R G B bits.
same_as_24() {
    local window differ
    for window in splash start; do
        differ=$("$xgrab" same "$E2E_TMP/$window-24.ppm" "$E2E_TMP/$window-$1.ppm" "$2" "$3" "$4") ||
            fail "$1 bits: the $window differs from 24 bits in $differ pixels"
    done
}

for depth in 24 30 16 8; do
    grab_at "$depth"
done
same_as_24 30 8 8 8
same_as_24 16 5 6 5
for window in splash start; do
    lit=$("$xgrab" lit "$E2E_TMP/$window-8.ppm")
    [ "$lit" -gt 1000 ] || fail "8 bits: the $window is blank"
done
echo "30 bits the same pixels as 24, 16 bits the nearest colours in 5-6-5, 8 bits not blank"
