#!/usr/bin/env bash
# The game on a Wayland output of scale 2 (weston's, nested in a private X server to be
# looked at and driven) draws at the output's device pixels: the splash is 700 x 800 of
# them, the start window's client area 1078 x 764, and that client area holds exactly
# the pixels it holds on X11 at 192 dpi, text and all, not a picture at scale 1 that the
# compositor enlarged. The pointer is as sharp: the hand over the maker's picture shows
# each of its opaque pixels as X11 at 192 dpi does, none blended with what is under it, as
# it would be were it handed over at scale 1 and enlarged. A click in the middle of a
# control still hits it.
# Usage: wayland_hidpi.sh EXE XLOOK XCLOSE
. "$(dirname "$0")/lib.sh"
exe=$1
xlook=$2
xclose=$3
BACKGROUND="32 64 96"
FACE="192 192 192"

# Weston keeps to 1024 x 768 where its window would fill the X screen to the edge.
SCREEN_W=2240 SCREEN_H=1728 start_xvfb
SCREEN_W=2208 SCREEN_H=1696
WESTON_SCALE=2 XLOOK_FOR_WESTON=$xlook start_weston "$BACKGROUND"

region() {
    BOX=$("$xlook" "$@") || return 1
}
sized() {
    [ "${BOX#* * }" = "$1 $2" ]
}
# client_at W H: a face-coloured box that starts a client area of that size.
client_at() {
    region region $FACE || return 1
    local x y
    read -r x y _ _ <<<"$BOX"
    [ "$("$xlook" pixel $((x + $1 - 1)) $((y + $2 - 1)))" = "$FACE" ] &&
        [ "$("$xlook" pixel $((x + $1)) $((y + $2)))" != "$FACE" ]
}

mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd"
cp "$exe" "$E2E_TMP/game/kobalwig"

# The start window on the X server itself at 192 dpi, without a window manager, over
# weston's window.
printf 'Xft.dpi:\t192\n' | xrdb -nocpp -merge
(cd "$E2E_TMP/cwd" && exec env -u WAYLAND_DISPLAY "$E2E_TMP/game/kobalwig" 2>"$E2E_TMP/game.err") &
GAME_PID=$!
splash=$(wait_splash) || fail "no splash on X11"
click_in "$splash" 350 400
start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window on X11"
read -r x y w h < <(window_geometry "$start")
[ "$w $h" = "1078 764" ] || fail "the start window on X11 at 192 dpi is $w x $h"
xdotool mousemove $((x + w + 10)) $((y + h + 10))
x11_start=$("$xlook" sum "$x" "$y" 1078 764)
# The hand over the maker's picture (133): its image, and where it is in the client area.
read -r px py < <(control_at ID_FORM1 133 2)
xdotool mousemove --window "$start" "$px" "$py"
hand() { cursor=$("$xlook" cursor) && [ "${cursor%% *}" = 64x64 ]; }
eventually hand || fail "the pointer over the maker's picture on X11 is ${cursor:-not to be seen}, not the hand at 64 x 64"
read -r hx hy _ _ < <("$xlook" pointer "$E2E_TMP/hand.pam")
hx=$((hx - x))
hy=$((hy - y))
"$xclose" "Kobalwig | der Tolpo-Shooter"
wait_game

# On Wayland, with no X display to fall back on.
(cd "$E2E_TMP/cwd" && exec env -u DISPLAY "$E2E_TMP/game/kobalwig" 2>"$E2E_TMP/game.err") &
GAME_PID=$!
splash() { region unlike $BACKGROUND $SCREEN_W $SCREEN_H && sized 700 800; }
eventually splash || fail "no splash of 700 x 800 device pixels ($BOX): $(cat "$E2E_TMP/game.err")"
read -r x y _ _ <<<"$BOX"
gone() { ! splash; }
for _ in 1 2 3 4 5; do
    click_on_weston $((x + 350)) $((y + 400))
    sleep 0.5
    gone && break
done
eventually client_at 1078 764 || fail "no start window of 1078 x 764 device pixels ($BOX)"
read -r sx sy _ _ <<<"$BOX"
# Weston draws its pointer where it last was inside its window: a corner of it, away.
xdotool mousemove $((SCREEN_W - 2)) $((SCREEN_H - 2))
same() { [ "$("$xlook" sum "$sx" "$sy" 1078 764)" = "$x11_start" ]; }
eventually same || fail "the start window at scale 2 differs between Wayland and X11 at 192 dpi"
# In from outside weston's window, then a move, as a click there needs.
xdotool mousemove $((SCREEN_W + 20)) $((sy + py))
xdotool mousemove $((sx + px + 2)) $((sy + py))
xdotool mousemove $((sx + px)) $((sy + py))
sharp() { seen=$("$xlook" shows $((sx + hx)) $((sy + hy)) "$E2E_TMP/hand.pam"); }
eventually sharp || fail "the hand at scale 2 on Wayland is not X11's at 192 dpi: $seen of its pixels"
# Beenden, at the program's 139, 343 of the client area: a click lands where it points.
click_on_weston $((sx + 2 * 139)) $((sy + 2 * 343))
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after Beenden: $(cat "$E2E_TMP/game.err")"
[ ! -s "$E2E_TMP/game.err" ] || fail "the game complained: $(cat "$E2E_TMP/game.err")"
echo "scale 2 on Wayland: the start window's 1078 x 764 device pixels and the hand's as on X11 at 192 dpi"
