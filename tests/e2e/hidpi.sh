#!/usr/bin/env bash
# The game on a dense screen, 3840 x 2160 at 192 dpi with Xft.dpi 192 in the X
# resources, as a desktop sets it: every window shows at twice its size (the splash
# 700 x 800, the start window's client area 1078 x 764, its figure 136 x 160), the
# pointer is the scope at twice its size, a click in the middle of a control hits it and
# a move over one changes the pointer's shape there (the hand over the maker's picture),
# and on the field, which covers the screen, the medium figure to shoot is 238 x 280.
# Then GDK_SCALE=2 without Xft.dpi: on 2560 x 1600 the splash is 700 x 800 and the
# desktop's arrow (Adwaita's) is asked for at 48 x 48; on 1024 x 768, too small for
# 640 x 480 at 2, the game keeps 1 and the arrow 24 x 24.
# Usage: hidpi.sh EXE XCLOSE XLOOK [WM]   (with WM, openbox say: under that window manager)
. "$(dirname "$0")/lib.sh"
exe=$1
xclose=$2
xlook=$3
SCREEN_W=3840
SCREEN_H=2160
start_xvfb -dpi 192
start_wm "${4:-none}"
command -v xrdb >/dev/null || fail "xrdb is missing (scripts/setup installs x11-xserver-utils)"
printf 'Xft.dpi:\t192\n' | xrdb -nocpp -merge
xrdb -query | grep -q '^Xft.dpi:[[:space:]]*192$' || fail "the X resources do not hold Xft.dpi 192"

# Clicks land at the device pixel that the program's pixel begins with, at scale 2.
GAME_SCALE=2

start_game "$exe"
splash=$(wait_splash) || fail "no splash"
read -r _ _ w h < <(window_geometry "$splash")
[ "${w}x$h" = 700x800 ] || fail "the splash is ${w}x$h, not 700x800"
click_middle "$splash"
start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
read -r sx sy w h < <(window_geometry "$start")
[ "${w}x$h" = 1078x764 ] || fail "the start window's client area is ${w}x$h, not 1078x764"

# The figure to shoot, a 68 x 80 picture at 10, 268 in the program's pixels.
box() {
    seen=$("$xlook" box $((sx + 2 * 44)) $((sy + 2 * 308)))
    [ "$seen" = "$((sx + 20)) $((sy + 536)) 136 160" ]
}
eventually box || fail "the start window's figure is at $seen, not 136 x 160 at $((sx + 20)), $((sy + 536))"

# The middle of "Highscore" (105, 301, 68 x 21) opens the high-score window.
click_control "$start" ID_FORM1 Highscore
wait_window "Kobalwig \| Die Highscores" >/dev/null || fail "a click on Highscore's middle missed it"
"$xclose" "Kobalwig | Die Highscores" || fail "could not close the high-score window"
wait_window "Kobalwig \| der Tolpo-Shooter" >/dev/null || fail "the start window went"

# The pointer's moves land in the program's pixels too: over the maker's picture (133)
# it is the hand, enlarged, and above the picture, still in the window, the arrow.
read -r px py < <(control_at ID_FORM1 133 "$GAME_SCALE")
xdotool mousemove --window "$start" "$px" "$py"
hand() { cursor=$("$xlook" cursor) && [ "${cursor%% *}" = 64x64 ]; }
eventually hand || fail "the pointer over the maker's picture is ${cursor:-not to be seen}, not the hand at 64 x 64"
xdotool mousemove --window "$start" "$px" $((py - 70))
arrow() { cursor=$("$xlook" cursor) && [ "${cursor%% *}" != 64x64 ]; }
eventually arrow || fail "the pointer above the maker's picture is still ${cursor:-not to be seen}"

# A game of 24 hours with slow figures: it lasts until the medium figure has shown.
click_control "$start" ID_FORM1 "Die 24 Stunden von Le Muffke"
slow_figures "$start"
click_control "$start" ID_FORM1 Start
field=$(wait_other_window "$start") || fail "no playing field"
read -r fx fy fw fh < <(window_geometry "$field")
[ "$fx,$fy ${fw}x$fh" = "0,0 3840x2160" ] || fail "the field is at $fx,$fy ${fw}x$fh"
xdotool mousemove 1000 800
cursor=
scope() { cursor=$("$xlook" cursor) && [ "$cursor" = "64x64 0,0 scope" ]; }
eventually scope || fail "the pointer over the field is ${cursor:-not to be seen}, not the scope at 64 x 64"

# Glumm's hat in each of his pictures (170 x 200, 119 x 140, 68 x 80) is 116 x 57,
# 81 x 40 and 48 x 23 pixels at 22, 10; 16, 7; 9, 4: twice that on this screen.
near() { [ $(($1 - $2)) -ge -2 ] && [ $(($1 - $2)) -le 2 ]; }
medium=
deadline=$((SECONDS + GAME_PATIENCE))
while [ $SECONDS -lt $deadline ] && [ -z "$medium" ]; do
    if hat=$("$xlook" hat); then
        read -r hx hy hw hh <<<"$hat"
        if near "$hw" 162 && near "$hh" 80; then
            medium="$((hx - 32)) $((hy - 14))"
        elif ! { near "$hw" 232 && near "$hh" 114; } && ! { near "$hw" 96 && near "$hh" 46; }; then
            # Half a figure may be seen while it is being drawn: look again once.
            sleep 0.1
            hat2=$("$xlook" hat) || continue
            [ "$hat2" != "$hat" ] || fail "Glumm's hat is ${hw}x$hh: a figure at a size of no picture"
        fi
    fi
    sleep 0.05
done
[ -n "$medium" ] || fail "the medium figure to shoot never showed in $GAME_PATIENCE seconds"
xdotool key Escape
wait_window "Kobalwig \| der Tolpo-Shooter" >/dev/null || fail "no start window after the game"
click_control "$start" ID_FORM1 Beenden
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after Beenden"
stop_xvfb

# splash_with_gdk_scale WIDTH HEIGHT: sets SEEN to the splash's size and the arrow's
# over it with GDK_SCALE=2 on such a screen.
[ -d /usr/share/icons/Adwaita/cursors ] ||
    fail "the Adwaita cursors are missing (scripts/setup installs adwaita-icon-theme)"
splash_with_gdk_scale() {
    SCREEN_W=$1
    SCREEN_H=$2
    start_xvfb
    GDK_SCALE=2 XCURSOR_THEME=Adwaita start_game "$exe"
    splash=$(wait_splash) || fail "no splash with GDK_SCALE=2 on ${1}x$2"
    read -r _ _ w h < <(window_geometry "$splash")
    xdotool mousemove --window "$splash" 20 20
    # The arrow at either scale; not the X server's own 16 x 16 cursor, which a loaded
    # machine can still show over the window before the game's takes over there.
    arrow() {
        cursor=$("$xlook" cursor) && case "${cursor%% *}" in 24x24 | 48x48) true ;; *) false ;; esac
    }
    eventually arrow || fail "no arrow over the splash with GDK_SCALE=2 on ${1}x$2"
    stop_xvfb
    seen="${w}x$h ${cursor%% *}"
}
splash_with_gdk_scale 2560 1600
[ "$seen" = "700x800 48x48" ] || fail "with GDK_SCALE=2 on 2560x1600 the splash and arrow are $seen, not 700x800 48x48"
splash_with_gdk_scale 1024 768
[ "$seen" = "350x400 24x24" ] || fail "with GDK_SCALE=2 on 1024x768 the splash and arrow are $seen, not 350x400 24x24"
echo "at 192 dpi: splash 700x800, start window 1078x764, its figure 136x160, a click on Highscore hit it, scope 64x64, the medium figure 238x280 at $medium; GDK_SCALE=2: 2 and a 48x48 arrow on 2560x1600, 1 and 24x24 on 1024x768"
