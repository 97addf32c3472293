#!/usr/bin/env bash
# On a native Wayland desktop the game ends as it does on X11 when it cannot show
# anything: a display that gives no window surface (SDL's texture behind the surface
# refused through SDL's own variable) is one line on standard error and 255, as without
# a display, and so is a compositor without a seat (weston's headless backend), where
# SDL itself would die of a null pointer; a compositor that goes away under a running game ends it with one line, the
# table saved and 0, as a lost X server does, instead of leaving it waiting on a dead
# connection.
# Usage: wayland_ends.sh EXE XLOOK
. "$(dirname "$0")/lib.sh"
exe=$1
xlook=$2
BACKGROUND="32 64 96"

SCREEN_W=1104 SCREEN_H=848 start_xvfb
XLOOK=$xlook
start_weston "$BACKGROUND"

# run_game [VARIABLE=VALUE...]: the game, without an X display to fall back on.
run_game() {
    start_game "$exe" -u DISPLAY "$@" 2>"$E2E_TMP/game.err"
}

run_game SDL_FRAMEBUFFER_ACCELERATION=0
wait_game
[ "$GAME_CODE" = 255 ] || fail "without window surfaces: exit code $GAME_CODE, not 255"
[ "$(wc -l <"$E2E_TMP/game.err")" = 1 ] && grep -q 'gives no window surface' "$E2E_TMP/game.err" ||
    fail "without window surfaces it said: $(cat "$E2E_TMP/game.err")"

# A compositor without a seat, beside the first one: nothing to play with.
weston --backend=headless-backend.so --socket=kobalwig-seatless >"$E2E_TMP/headless.log" 2>&1 &
HEADLESS_PID=$!
seatless_up() { [ -S "$XDG_RUNTIME_DIR/kobalwig-seatless" ]; }
eventually seatless_up || { kill "$HEADLESS_PID"; fail "weston's headless backend did not start: $(cat "$E2E_TMP/headless.log")"; }
run_game WAYLAND_DISPLAY=kobalwig-seatless
wait_game
kill "$HEADLESS_PID"
wait "$HEADLESS_PID" 2>/dev/null || true
[ "$GAME_CODE" = 255 ] || fail "without a seat: exit code $GAME_CODE, not 255"
[ "$(wc -l <"$E2E_TMP/game.err")" = 1 ] && grep -q 'has no seat' "$E2E_TMP/game.err" ||
    fail "without a seat it said: $(cat "$E2E_TMP/game.err")"

run_game
splash() { [ "$("$xlook" unlike $BACKGROUND $SCREEN_W $SCREEN_H | cut -d' ' -f3-)" = "350 400" ]; }
eventually splash || fail "no splash: $(cat "$E2E_TMP/game.err")"
stop "$WM_PID"
WM_PID=
wait_game
[ "$GAME_CODE" = 0 ] || fail "the compositor gone: exit code $GAME_CODE, not 0"
[ "$(wc -l <"$E2E_TMP/game.err")" = 1 ] && grep -q 'lost the connection' "$E2E_TMP/game.err" ||
    fail "the compositor gone, it said: $(cat "$E2E_TMP/game.err")"
echo "no surfaces, no seat: 255 and one line; the compositor gone: 0 and one line"
