#!/usr/bin/env bash
# A whole game under a tiling Wayland compositor, sway (its headless backend), looked at
# through grim and driven through sway's own cursor commands: the splash, the start
# window and the high-score window float at their own sizes instead of being tiled, the
# result box and the name entry show over the full-screen field, each seen by its
# pixels. Sway 1.7 leaves the keyboard with the field and only marks them urgent: the
# keys the player types there still answer them, the field being disabled under them.
# The game ends with 0 and the file holds the name. Sway and the game run as a scratch
# user. With SWAY_ENTRY_PNG set, the screen with the name entry up is written there.
# Usage: sway_playthrough.sh EXE XLOOK WLSEAT
. "$(dirname "$0")/lib.sh"
exe=$1
xlook=$2
WLSEAT=$3
BACKGROUND="32 64 96"
FACE="192 192 192"

SCREEN_W=1104
SCREEN_H=848
start_sway "$BACKGROUND"

# look MODE ARGS...: xlook's answer for what sway's output shows now.
look() {
    grim -t ppm "$E2E_TMP/screen.ppm" && XLOOK_PPM="$E2E_TMP/screen.ppm" "$xlook" "$@"
}
click_at() {
    swaymsg -q seat - cursor set "$1" "$2"
    swaymsg -q seat - cursor press button1
    swaymsg -q seat - cursor release button1
}
region() {
    BOX=$(look "$@") || return 1
}
sized() {
    [ "${BOX#* * }" = "$1 $2" ]
}
# client_at W H: a face-coloured box that starts a client area of that size.
client_at() {
    region region $FACE || return 1
    local x y
    read -r x y _ _ <<<"$BOX"
    [ "$(XLOOK_PPM="$E2E_TMP/screen.ppm" "$xlook" pixel $((x + $1 - 1)) $((y + $2 - 1)))" = "$FACE" ] &&
        [ "$(XLOOK_PPM="$E2E_TMP/screen.ppm" "$xlook" pixel $((x + $1)) $((y + $2)))" != "$FACE" ]
}

mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd"
for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "platz $p" "0 punkte"; done >"$E2E_TMP/game/kobalwig.hsc"
cp "$exe" "$E2E_TMP/game/kobalwig"
chown -R "$SWAY_USER:" "$E2E_TMP/game" "$E2E_TMP/cwd"
(cd "$E2E_TMP/cwd" && as_sway_user "$E2E_TMP/game/kobalwig" 2>"$E2E_TMP/game.err") &
GAME_PID=$!

# The splash floats at its own size: tiled, it would fill the output around black.
splash() { region unlike $BACKGROUND && sized 350 400; }
eventually splash || fail "no floating splash of 350 x 400 ($BOX): $(cat "$E2E_TMP/game.err")"
read -r x y _ _ <<<"$BOX"
click_at $((x + 175)) $((y + 200))

eventually client_at 539 382 || fail "no floating start window of 539 x 382 ($BOX)"
read -r sx sy _ _ <<<"$BOX"
swaymsg -q seat - cursor set 2 2
navy=$(look count 0 0 128)
click_at $((sx + 95)) $((sy + 160))
wtype -k End -k BackSpace -k BackSpace -k BackSpace 30
click_at $((sx + 200)) $((sy + 110))
wtype -k End
click_at $((sx + 139)) $((sy + 278))

black() {
    local p
    grim -t ppm "$E2E_TMP/screen.ppm" || return 1
    for p in "5 840" "1098 840" "1098 300" "300 700" "552 600"; do
        # shellcheck disable=SC2086
        [ "$(XLOOK_PPM="$E2E_TMP/screen.ppm" "$xlook" pixel $p)" = "0 0 0" ] || return 1
    done
}
eventually black || fail "the field does not cover the output"

hits=0
deadline=$((SECONDS + 90))
result=
while [ $SECONDS -lt $deadline ]; do
    if at=$(look glumm); then
        # shellcheck disable=SC2086
        click_at $at
        hits=$((hits + 1))
    fi
    # The result box, over the full-screen field.
    if XLOOK_PPM="$E2E_TMP/screen.ppm" "$xlook" region $FACE >/dev/null; then
        result=$(XLOOK_PPM="$E2E_TMP/screen.ppm" "$xlook" region $FACE)
        break
    fi
    sleep 0.05
done
[ -n "$result" ] || fail "no result box over the field after 90 seconds"
[ "$hits" -gt 0 ] || fail "Glumm never showed"
eventually black || fail "the field is not under the result box"
# Sway leaves the keyboard on the field, where the last shot was, and only marks the
# box urgent when it asks for the focus: the player answers it from there.
on_field() {
    FOCUSED=$(swaymsg -t get_tree |
        jq -r '.. | objects | select(.focused? == true) | "\(.rect.width)x\(.rect.height)"')
    [ "$FOCUSED" = "${SCREEN_W}x$SCREEN_H" ]
}
on_field || fail "the keyboard is on a window of $FOCUSED, not on the field"
wtype -k Return

entry_shows() { region region $FACE && [ "$BOX" != "$result" ]; }
eventually entry_shows || fail "no name entry over the field after the result ($BOX)"
[ -z "${SWAY_ENTRY_PNG:-}" ] || grim "$SWAY_ENTRY_PNG"
on_field || fail "the keyboard is on a window of $FOCUSED, not on the field"
wtype Tester
wtype -k Return

# The start window again, and over it the high-score window with place 1 in navy (it
# covers some of the start window's navy links).
saved() { [ "$(tr '\0' '\n' <"$E2E_TMP/game/kobalwig.hsc" | sed -n 1p)" = Tester ]; }
eventually saved || fail "the name typed is not at place 1 in the file"
high_shows() { [ "$(look count 0 0 128)" != "$navy" ]; }
eventually high_shows || fail "no high-score window with place 1 in navy"
# Sway's own close of the focused window, as its key binding does.
swaymsg -q kill
high_gone() { [ "$(look count 0 0 128)" = "$navy" ]; }
eventually high_gone || fail "the high-score window did not close"
wtype -k Escape
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after Beenden: $(cat "$E2E_TMP/game.err")"
expect_place_1 Tester
[ ! -s "$E2E_TMP/game.err" ] || fail "the game complained: $(cat "$E2E_TMP/game.err")"
kill -0 "$WM_PID" || fail "sway died under the game: $(tail -5 "$E2E_TMP/sway.log")"
echo "played under sway: $hits shots at Glumm, \"$FIRST\" with \"$SCORE\" at place 1"
