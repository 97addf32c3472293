#!/usr/bin/env bash
# Under a window manager that keeps a new window from taking the focus unless it answers
# the player (kwin): another program has the focus, the player clicks the splash, and
# the start window that the click opens has the focus, in front of the other program.
# Usage: focus_stealing.sh EXE WM
. "$(dirname "$0")/lib.sh"
exe=$1
start_xvfb
start_wm "$2"

start_game "$exe"
splash=$(wait_splash) || fail "no splash"
# Beside the splash, not over it: the click on the splash must reach it.
spawn OTHER xmessage -geometry 300x200+$((SCREEN_W - 310))+0 "ein anderes Programm"
other=$(wait_found --classname xmessage) || fail "the other program did not show"
click_in "$other" 150 150
expect_focus "$other" "the other program"
click_middle "$splash"
start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
expect_focus "$start" "the start window opened by the splash's click"
echo "the start window has the focus under $2"
