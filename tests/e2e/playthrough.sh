#!/usr/bin/env bash
# A whole game as a player plays it, on the real executable, on a screen with a panel
# along its bottom: the splash clicked away, the start window with the keyboard, the
# high-score window opened and closed, a play time too short ("Falsche Zeit!"), then the
# start window set to 30 seconds and slow figures, a game played by clicking the figure
# to shoot wherever it shows on the screen (the field over the whole screen, panel and
# all, with the scope as the pointer), the result, a typed name, the high-score window,
# Beenden. The game must end with 0 and the file hold the name.
# Usage: playthrough.sh EXE XCLOSE XLOOK [WM]   (with WM, openbox say: under that window manager)
. "$(dirname "$0")/lib.sh"
exe=$1
xclose=$2
xlook=$3
start_xvfb
start_wm "${4:-none}"
start_panel "$xlook"

# A table that any scoring game beats at every place: the name goes to place 1.
mkdir -p "$E2E_TMP/game"
for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "platz $p" "0 punkte"; done >"$E2E_TMP/game/kobalwig.hsc"

start_game "$exe"
dismiss_splash
start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
# The splash's click opened it: a window manager that keeps new windows from taking the
# focus unasked gives it the focus all the same.
expect_focus "$start" "the start window"

click_control "$start" ID_FORM1 Highscore
wait_window "Kobalwig \| Die Highscores" >/dev/null || fail "no high-score window from its button"
"$xclose" "Kobalwig | Die Highscores" || fail "could not close the high-score window"
no_window() { ! find_window "$1" >/dev/null; }
eventually no_window "Kobalwig \| Die Highscores" || fail "the high-score window stayed"
expect_focus "$start" "the start window after the high-score window"

set_play_time "$start" 5
click_control "$start" ID_FORM1 Start
box=$(wait_window "Falsche Zeit!") || fail "no \"Falsche Zeit!\" for 5 seconds"
expect_focus "$box" "\"Falsche Zeit!\""
xdotool key Return
eventually no_window "Falsche Zeit!" || fail "\"Falsche Zeit!\" stayed after Return"

# 30 seconds in the time box, the track bar at "langsam", then Start.
set_play_time "$start" 30
slow_figures "$start"
click_control "$start" ID_FORM1 Start

field=$(wait_other_window "$start") || fail "no playing field"
read -r fx fy fw fh < <(window_geometry "$field")
[ "$fx,$fy ${fw}x$fh" = "0,0 ${SCREEN_W}x$SCREEN_H" ] ||
    fail "the field is at $fx,$fy ${fw}x$fh, not over the whole ${SCREEN_W}x$SCREEN_H screen"
! find_window "Kobalwig \| der Tolpo-Shooter" >/dev/null ||
    fail "the start window is visible during the game"
covered() {
    local x
    for x in 10 300 600 $((SCREEN_W - 10)); do
        [ "$("$xlook" pixel "$x" $((SCREEN_H - 20)))" != "255 0 255" ] || return 1
    done
}
eventually covered || fail "the panel shows over the field"
xdotool mousemove 500 400
cursor=
# The whole pointer: its size and its hot spot in the top-left corner, where the scope
# takes aim, as well as its look.
scope() { cursor=$("$xlook" cursor) && [ "$cursor" = "32x32 0,0 scope" ]; }
eventually scope || fail "the pointer over the field is ${cursor:-not to be seen}, not the scope at 0,0"

played=$(shoot_until_result "$xlook") || fail "no result after a minute"
read -r result hits <<<"$played"
[ "$hits" -gt 0 ] || fail "Glumm never showed"
expect_focus "$result" "the result"
# The field keeps the screen while its dialog has the focus, where the window manager
# lets a full-screen window's dialog keep it there: xfwm4 and icewm put a full-screen
# window under the panels whenever another window has the focus, its own modal dialog too.
if [ "${4:-}" != xfwm4 ] && [ "${4:-}" != icewm ]; then
    covered || fail "the panel shows over the field while the result has the focus"
fi
xdotool key Return

entry=$(wait_window_besides Kobalwig "$field") || fail "no name entry after a scoring game"
expect_focus "$entry" "the name entry"
xdotool type Tester
xdotool key Return

high=$(wait_window "Kobalwig \| Die Highscores") || fail "no high-score window"
find_window "Kobalwig \| der Tolpo-Shooter" >/dev/null ||
    fail "the start window is not back under the high-score window"
"$xclose" "Kobalwig | Die Highscores" || fail "could not close the high-score window"
wait_window "Kobalwig \| der Tolpo-Shooter" >/dev/null ||
    fail "the start window went with the high-score window"
click_control "$start" ID_FORM1 Beenden

wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after Beenden"
expect_place_1 Tester
echo "played ${4:+under }${4:-without a window manager}: $hits shots at Glumm, \"$FIRST\" with \"$SCORE\" at place 1"
