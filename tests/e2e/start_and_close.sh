#!/usr/bin/env bash
# The start window appears with its title and client size, and the desktop's close
# request ends the game with exit code 0.
. "$(dirname "$0")/lib.sh"
exe=$1
xclose=$2
start_xvfb
start_game "$exe"
dismiss_splash
win=$(wait_window "Kobalwig | der Tolpo-Shooter") || fail "no start window"
geometry=$(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$geometry" = "539x382" ] || fail "client area is $geometry, not 539x382"
"$xclose" "Kobalwig | der Tolpo-Shooter" || fail "could not ask the window to close"
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after closing"
echo "start window 539x382, closed with exit code 0"
