# Shared by the end-to-end tests: a private X server, the game started beside a scratch
# high-score file, and waiting for its windows the way a player would see them.
set -euo pipefail

E2E_TMP=$(mktemp -d)
XVFB_PID=
GAME_PID=

cleanup() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT

start_xvfb() {
    exec 3<> "$E2E_TMP/displayfd"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [ -s "$E2E_TMP/displayfd" ]; then break; fi
        sleep 0.05
    done
    [ -s "$E2E_TMP/displayfd" ] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n1 "$E2E_TMP/displayfd")"
    unset WAYLAND_DISPLAY
    export SDL_AUDIODRIVER=dummy
}

# start_game EXE: copies the executable into a scratch directory and starts it there
# from another working directory, as a player's desktop would.
start_game() {
    mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd"
    cp "$1" "$E2E_TMP/game/kobalwig"
    (cd "$E2E_TMP/cwd" && exec "$E2E_TMP/game/kobalwig") &
    GAME_PID=$!
}

# wait_window NAME: the window id once a window of that title is mapped.
wait_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

# wait_splash: the id of the splash, the game's first window, once it is on the screen.
wait_splash() {
    timeout 20 xdotool search --sync --onlyvisible --pid "$GAME_PID" | head -n1
}

# dismiss_splash: clicks the splash away, as a player does, once it is there.
dismiss_splash() {
    local splash
    splash=$(wait_splash) || fail "no splash"
    # Two commands: chained to the window, the click would be a synthetic event sent to
    # it, which the game rightly ignores.
    xdotool mousemove --window "$splash" 175 200
    xdotool click 1
}

# wait_game: waits for the game to end and sets GAME_CODE to its exit code.
wait_game() {
    GAME_CODE=0
    timeout 20 tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end"
    wait "$GAME_PID" || GAME_CODE=$?
    GAME_PID=
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
