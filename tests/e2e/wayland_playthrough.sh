#!/usr/bin/env bash
# A whole game on a native Wayland desktop: weston, nested in a private X server only to
# be looked at and driven, the game with no X display to fall back on. The splash, the
# start window, the high-score window from its button and libdecor's title bars, the
# field over the whole screen with the scope, the result box on the field, the name
# entry, the high-score window: each checked by its pixels. The game
# ends with 0 and the file holds the name. The start window's pixels are those it has on
# the X server itself.
# Usage: wayland_playthrough.sh EXE XLOOK XCLOSE
. "$(dirname "$0")/lib.sh"
exe=$1
xlook=$2
xclose=$3
BACKGROUND="32 64 96"
FACE="192 192 192"

SCREEN_W=1104 SCREEN_H=848 start_xvfb
XLOOK=$xlook
start_weston "$BACKGROUND"

# region MODE R G B [W H]: sets BOX to the box the xlook mode finds ("LEFT TOP WIDTH HEIGHT").
region() {
    BOX=$("$xlook" "$@") || return 1
}
# sized W H: the last box found has that size.
sized() {
    [ "${BOX#* * }" = "$1 $2" ]
}
shows_window() {
    region "$1" $2 && sized "$3" "$4"
}
# client_at W H: the face-coloured box found starts a client area of that size: its
# last pixel is of the face colour, the one beyond it is not (etched lines cut a face's
# rows and columns short, so the box found may be smaller).
client_at() {
    region region $FACE || return 1
    local x y
    read -r x y _ _ <<<"$BOX"
    [ "$("$xlook" pixel $((x + $1 - 1)) $((y + $2 - 1)))" = "$FACE" ] &&
        [ "$("$xlook" pixel $((x + $1)) $((y + $2)))" != "$FACE" ]
}

mkdir -p "$E2E_TMP/game"
for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "platz $p" "0 punkte"; done >"$E2E_TMP/game/kobalwig.hsc"
start_game "$exe" -u DISPLAY 2>"$E2E_TMP/game.err"

# The splash: its picture, 350 x 400, alone on the background.
eventually shows_window unlike "$BACKGROUND $SCREEN_W $SCREEN_H" 350 400 ||
    fail "no splash of 350 x 400 ($BOX): $(cat "$E2E_TMP/game.err")"
read -r x y _ _ <<<"$BOX"
# A click that comes with the pointer's entry can be lost: clicked again while it stays.
splash_gone() { ! shows_window unlike "$BACKGROUND $SCREEN_W $SCREEN_H" 350 400; }
for _ in 1 2 3 4 5; do
    click_on_weston $((x + 175)) $((y + 200))
    PATIENCE=10 eventually splash_gone && break
done

# The start window: its client area of 539 x 382 in the face colour.
eventually client_at 539 382 || fail "no start window of 539 x 382 ($BOX)"
read -r sx sy _ _ <<<"$BOX"
# Its pixels as they are on X11, compared at the end: the pointer away from them.
xdotool mousemove $((SCREEN_W + 20)) $((SCREEN_H + 20))
wayland_start=
still() {
    local now
    now=$("$xlook" sum "$sx" "$sy" 539 382)
    [ "$now" = "$wayland_start" ] && return 0
    wayland_start=$now
    sleep 0.1
    false
}
eventually still || fail "the start window does not settle"
# The credits' links and the version line are navy; the high-score window adds place 1.
navy=$("$xlook" count 0 0 128)
# click_start NAME: a click on the start window's control.
click_start() {
    local cx cy
    read -r cx cy < <(control_at ID_FORM1 "$1")
    click_on_weston $((sx + cx)) $((sy + cy))
}

# The title bars, libdecor's, 24 pixels over the client area. The high-score window,
# opened with the start window's button, has the keyboard and its title bar says so,
# across its width and in the active text colour; once it has gone, the start window
# has its title bar again. Three times, as weston puts the high-score window somewhere
# else each time, at times with its title bar above the screen, and a title bar whose
# buffers are gone shows only when weston next paints there.
TITLE="8 7 6"
TITLE_INACTIVE="48 48 48"
TITLE_TEXT="244 244 239"
# bar_over X Y W "R G B": the title bar's top row over the client area at X Y is W
# pixels of that colour, no more.
bar_over() {
    # shellcheck disable=SC2086
    "$xlook" runs $4 "$3" | grep -qx "$1 $(($2 - 24)) $3"
}
start_titled() {
    bar_over "$sx" "$sy" 539 "$TITLE" || bar_over "$sx" "$sy" 539 "$TITLE_INACTIVE"
}
# high_bar: HX HY, the high-score window's client area under the one active title bar
# of its width.
high_bar() {
    local found
    # shellcheck disable=SC2086
    found=$("$xlook" runs $TITLE 311 | awk '$3 == 311 { print $1, $2 + 24; exit }')
    [ -n "$found" ] && read -r hx hy <<<"$found"
}
# colour_in R G B X Y W H: how many pixels of that rectangle have that colour.
colour_in() {
    "$xlook" runs "$1" "$2" "$3" 1 | awk -v x="$4" -v y="$5" -v w="$6" -v h="$7" \
        '$2 >= y && $2 < y + h && $1 >= x && $1 + $3 <= x + w { n += $3 } END { print n + 0 }'
}
# shellcheck disable=SC2086
high_titled() { high_bar && [ "$(colour_in $TITLE_TEXT "$hx" $((hy - 24)) 311 24)" -gt 200 ]; }
# high_on_top: a client area starts within 24 pixels of the screen's top: the high-score
# window's, its title bar above the screen.
high_on_top() {
    # shellcheck disable=SC2086
    "$xlook" runs $FACE 300 | awk '$2 < 24 { found = 1 } END { exit !found }'
}
high_seen() { high_titled || high_on_top; }
eventually start_titled || fail "the start window shows no title bar"
for round in 1 2 3; do
    click_start Highscore
    # Weston draws the pointer into its picture: out of the way in its corner.
    xdotool mousemove $((SCREEN_W - 1)) $((SCREEN_H - 1))
    eventually high_seen || fail "round $round: the high-score window shows no active title bar of its width"
    xdotool key alt+F4
    eventually start_titled || fail "round $round: the start window has no title bar after the high-score window"
done
click_start "$TIME_BOX"
xdotool key End BackSpace BackSpace BackSpace
xdotool type 30
click_start "$TRACK_BAR"
xdotool key End
click_start Start

# The field: black over the whole screen, the count-down at the top left in olive.
black() {
    local p
    for p in "5 760" "1018 760" "1018 300" "300 700" "512 600"; do
        # shellcheck disable=SC2086
        [ "$("$xlook" pixel $p)" = "0 0 0" ] || return 1
    done
}
eventually black || fail "the field does not cover the screen"
! region region $FACE || fail "a window of the face colour shows over the field: $BOX"
# The scope as the pointer: white where its lines cross, 15 pixels right of and below
# its hot spot.
xdotool mousemove 600 500
xdotool mousemove 601 500
xdotool mousemove 600 500
scope() { [ "$("$xlook" pixel 615 515)" = "255 255 255" ]; }
eventually scope || fail "the pointer over the field is not the scope"

result_shows() { region region $FACE; }
hits=$(shoot_until result_shows click_on_weston) || fail "no result within $GAME_PATIENCE s"
region region $FACE || fail "the result box went"
result=$BOX
[ "$hits" -gt 0 ] || fail "Glumm never showed"
# The result box on the field, the field black around it.
eventually black || fail "the field is not under the result box"
xdotool key Return

# The name entry: another box of the face colour on the field.
entry_shows() { region region $FACE && [ "$BOX" != "$result" ]; }
eventually entry_shows || fail "no name entry after the result ($BOX)"
xdotool type Tester
xdotool key Return

# The start window again, and over it the high-score window with place 1 in navy (where
# weston put it over the start window's links, in the high-score window itself).
high_shows() {
    [ "$("$xlook" count 0 0 128)" -gt $((navy + 300)) ] ||
        { high_bar && [ "$(colour_in 0 0 128 "$hx" "$hy" 311 249)" -gt 300 ]; }
}
eventually high_shows || fail "no high-score window with place 1 in navy"
# Its close box is the desktop's, drawn where the compositor put the window; Alt+F4
# reaches the same close. Gone, it takes its navy along; weston draws the pointer into
# its picture, and where the last shot left it, over the start window's links, it may
# hide some of their navy.
xdotool key alt+F4
high_gone() { [ "$("$xlook" count 0 0 128)" -le "$navy" ]; }
eventually high_gone || fail "the high-score window did not close (navy $("$xlook" count 0 0 128), not $navy)"
# Escape presses Beenden.
xdotool key Escape
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after Beenden: $(cat "$E2E_TMP/game.err")"
expect_place_1 Tester
[ ! -s "$E2E_TMP/game.err" ] || fail "the game complained: $(cat "$E2E_TMP/game.err")"
# The same start window on the X server itself, without a window manager.
start_game "$exe" -u WAYLAND_DISPLAY 2>"$E2E_TMP/game.err"
splash=$(wait_splash) || fail "no splash on X11"
click_middle "$splash"
start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window on X11"
read -r x y w h < <(window_geometry "$start")
[ "$w $h" = "539 382" ] || fail "the start window on X11 is $w x $h"
xdotool mousemove $((SCREEN_W - 1)) $((SCREEN_H - 1))
same() { [ "$("$xlook" sum "$x" "$y" 539 382)" = "$wayland_start" ]; }
eventually same || fail "the start window's pixels differ between Wayland and X11"
"$xclose" "Kobalwig | der Tolpo-Shooter"
wait_game
echo "played on Wayland: $hits shots at Glumm, \"$FIRST\" with \"$SCORE\" at place 1"
