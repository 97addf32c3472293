# Shared by the end-to-end tests: a private X server, the game started beside a scratch
# high-score file, and waiting for its windows the way a player would see them.
set -euo pipefail

E2E_TMP=$(mktemp -d)
XVFB_PID=
GAME_PID=

WM_PID=
PANEL_PID=

cleanup() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$PANEL_PID" ] && kill "$PANEL_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT

SCREEN_W=1024
SCREEN_H=768

# start_xvfb [OPTION...]: the options go to Xvfb.
start_xvfb() {
    rm -f "$E2E_TMP/displayfd"
    exec 3<> "$E2E_TMP/displayfd"
    # -noreset: the server stays up for the next start of the game when the last one
    # has gone, instead of starting over meanwhile.
    Xvfb -displayfd 3 -screen 0 ${SCREEN_W}x${SCREEN_H}x${SCREEN_DEPTH:-24} -nolisten tcp -noreset "$@" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [ -s "$E2E_TMP/displayfd" ]; then break; fi
        sleep 0.05
    done
    [ -s "$E2E_TMP/displayfd" ] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n1 "$E2E_TMP/displayfd")"
    unset WAYLAND_DISPLAY
    # The screen's density is the server's and its resources' alone, not the caller's.
    unset GDK_SCALE XCURSOR_SIZE
    export SDL_AUDIODRIVER=dummy
}

# start_openbox: a window manager on the display, once it handles requests. Openbox
# names itself on the root before its start is done, and a window mapped in that moment
# is never managed: it is asked to go down to one desktop, again and again, until it
# has, which only its running event loop does. Its own configuration, not the user's.
start_openbox() {
    HOME="$E2E_TMP" XDG_CONFIG_HOME="$E2E_TMP" openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    local deadline=$((SECONDS + 20))
    while [ $SECONDS -lt $deadline ]; do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            xdotool set_num_desktops 1 2>/dev/null || true
            xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= 1$' && return
        fi
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}

# XLOOK_FOR_WESTON=XLOOK start_weston "R G B": a Wayland compositor, weston, shown in a
# window of SCREEN_W x SCREEN_H at the top left of the X server (its X11 backend; the X
# server is larger, so that the pointer can enter that window), on a background of that colour, without animations;
# WAYLAND_DISPLAY names it. The X server stays for looking at it and for xdotool's input.
start_weston() {
    local colour
    colour=$(printf '0xff%02x%02x%02x' $1)
    mkdir -p "$E2E_TMP/runtime"
    chmod 700 "$E2E_TMP/runtime"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    cat >"$E2E_TMP/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
background-color=$colour
background-image=$E2E_TMP/none.png
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=/bin/true
INI
    weston --backend=x11-backend.so --use-pixman --width=$SCREEN_W --height=$SCREEN_H \
        --socket=kobalwig --config="$E2E_TMP/weston.ini" >"$E2E_TMP/weston.log" 2>&1 &
    WM_PID=$!
    export WAYLAND_DISPLAY=kobalwig
    # Off weston's window: it follows the pointer only from when the pointer enters it.
    xdotool mousemove $((SCREEN_W + 20)) $((SCREEN_H + 20))
    eventually looks "$XLOOK_FOR_WESTON" $((SCREEN_W / 4)) $((SCREEN_H / 4)) "$1" ||
        fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
}

# wait_other_window WINDOW: the id of a visible window of the game other than WINDOW.
wait_other_window() {
    local w
    for _ in $(seq 200); do
        for w in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
            if [ "$w" != "$1" ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# looks XLOOK X Y "R G B": the screen has that colour at the point.
looks() {
    [ "$("$1" pixel "$2" "$3")" = "$4" ]
}

# start_panel XLOOK: a desktop panel along the bottom of the screen, in magenta.
start_panel() {
    "$1" panel &
    PANEL_PID=$!
    eventually looks "$1" 10 $((SCREEN_H - 20)) "255 0 255" ||
        fail "the panel did not show"
}

# click_in WINDOW X Y: a left click at a point of the window's client area.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3"
    xdotool click 1
}

# window_geometry WINDOW: "X Y WIDTH HEIGHT" of its client area on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# expect_focus WINDOW WHAT: the keyboard goes to that window, the one in front. A window
# manager on a loaded machine can take seconds to hand it over: wait for it, bounded.
expect_focus() {
    local focus deadline=$((SECONDS + 20))
    while [ $SECONDS -lt $deadline ]; do
        focus=$(xdotool getwindowfocus)
        [ "$focus" = "$1" ] && return 0
        sleep 0.05
    done
    fail "$2 does not have the keyboard focus ($focus, not $1)"
}

# eventually COMMAND...: true once the command succeeds, false if it has not within 20
# seconds. What a window shows follows its mapping after a delay no machine promises.
eventually() {
    local deadline=$((SECONDS + 20))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# start_game EXE: copies the executable into a scratch directory and starts it there
# from another working directory, as a player's desktop would.
start_game() {
    mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd"
    cp "$1" "$E2E_TMP/game/kobalwig"
    (cd "$E2E_TMP/cwd" && exec "$E2E_TMP/game/kobalwig") &
    GAME_PID=$!
}

# find_windows SEARCH...: the ids of the visible windows xdotool search finds, if any.
# A search trips over a window that goes meanwhile (an X error ends it): it is made
# again.
find_windows() {
    local found
    for _ in 1 2 3 4 5; do
        if found=$(xdotool search --onlyvisible "$@" 2>"$E2E_TMP/search.err"); then
            echo "$found"
            return 0
        fi
        grep -q 'X Error' "$E2E_TMP/search.err" || return 1
    done
    return 1
}

# find_window NAME: the ids of the visible windows whose whole title matches, if any.
find_window() {
    find_windows --name "^$1\$"
}

# wait_found SEARCH...: the id of the first window find_windows finds, once it does,
# within 20 seconds.
wait_found() {
    local found deadline=$((SECONDS + 20))
    until found=$(find_windows "$@"); do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
    head -n1 <<<"$found"
}

# wait_window NAME: the window id once a window of that title is mapped.
wait_window() {
    wait_found --name "^$1\$"
}

# wait_window_besides NAME WINDOW: the id of a mapped window of that title other than
# WINDOW (the field and the splash go by the program's name, as the name entry does).
wait_window_besides() {
    local w deadline=$((SECONDS + 20))
    while [ $SECONDS -lt $deadline ]; do
        for w in $(find_window "$1"); do
            if [ "$w" != "$2" ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

# wait_splash: the id of the splash, the game's first window, once it is on the screen.
wait_splash() {
    wait_found --pid "$GAME_PID"
}

# dismiss_splash: clicks the splash away, as a player does, once it is there. Two
# commands in click_in: chained to the window, the click would be a synthetic event
# sent to it, which the game rightly ignores.
dismiss_splash() {
    local splash
    splash=$(wait_splash) || fail "no splash"
    click_in "$splash" 175 200
}

# shoot_until_result XLOOK: whenever Glumm shows, shoots him, until the game's result
# comes up, for at most a minute. Prints the result box's id and the number of shots.
shoot_until_result() {
    local at result hits=0 deadline=$((SECONDS + 60))
    while [ $SECONDS -lt $deadline ]; do
        if at=$("$1" glumm); then
            # shellcheck disable=SC2086
            xdotool mousemove $at
            xdotool click 1
            hits=$((hits + 1))
            sleep 0.3
        else
            sleep 0.03
        fi
        if result=$(find_window '\|\|\| Glumm Over \|\|\|'); then
            echo "$(head -n1 <<<"$result") $hits"
            return 0
        fi
    done
    return 1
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
