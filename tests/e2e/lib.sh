# The shell toolkit of the end-to-end tests and the benchmarks: private servers, the game
# started as a desktop starts it, waiting for what a player would see, and the start
# window's controls by name. Source it (". tests/e2e/lib.sh"); it sets -euo pipefail,
# makes a scratch folder $E2E_TMP, and at the exit ends every process started through it
# (and what those started) and removes the folder.
#
# Servers (each waits until it answers; the ids are in XVFB_PID, WM_PID, PANEL_PID):
#   start_xvfb [OPTION...]     an X server of SCREEN_W x SCREEN_H x SCREEN_DEPTH (1024 x
#                              768 x 24); exports DISPLAY and SDL_AUDIODRIVER=dummy
#   stop_xvfb                  ends the game, the panel, the window manager and the server
#   start_wm NAME              a window manager, once a window mapped then is managed:
#                              openbox, fluxbox, xfwm4, metacity, kwin_x11, or none (a
#                              new one: wm_start_NAME, wm_ready_NAME)
#   start_openbox              start_wm openbox
#   start_panel                a panel along the bottom of the screen, magenta, 40 high
#   start_weston "R G B"       weston in a window of the X server, on that background,
#                              at output scale WESTON_SCALE (1); exports WAYLAND_DISPLAY;
#                              click_on_weston X Y clicks there; on its 1104 x 848
#                              screen, weston_splash_at, weston_start_at and
#                              weston_field_shows find the game's windows by their pixels
#   start_sway "R G B"         sway's headless backend as a scratch user (SWAY_USER), on
#                              that background, its seat with a pointer and a keyboard;
#                              exports WAYLAND_DISPLAY and SWAYSOCK. as_sway_user COMMAND
#                              runs as that user
#   start_pulse, stop_pulse    a PulseAudio server with a null sink (PULSE_PID): the
#                              programs started meanwhile play there, not on SDL's dummy
# Processes:
#   spawn VAR COMMAND...       COMMAND in the background, its id in VAR, ended at the exit
#   stop PID...                ends the processes and their children, and reaps them
#   start_game EXE [ENV-ARG...]  the game, copied into $E2E_TMP/game, started from another
#                              folder through env; GAME_PID. wait_game: its end, GAME_CODE
# Waiting (every wait ends on what it waits for, or fails after PATIENCE seconds, 120 by
# default; a whole game is given GAME_PATIENCE, 300):
#   eventually COMMAND...      true once COMMAND succeeds; false when the time is up
#   wait_for WHAT COMMAND...   the same, or fails saying "no WHAT"
#   wait_window TITLE, wait_found SEARCH..., wait_window_besides TITLE WINDOW,
#   wait_other_window WINDOW, wait_splash, expect_focus WINDOW WHAT: window ids
#   shoot_until_result         shoots Glumm until the result box shows: "ID SHOTS"
#   play_and_enter START NAME  a whole game from the start window, NAME entered; SHOTS
#   expect_place_1 NAME        the table holds NAME at place 1 with points
# Looking and clicking (XLOOK, XCLOSE: the tools' paths, set by the build or the caller):
#   looks XLOOK X Y "R G B"    the screen has that colour there
#   control_at FORM NAME [SCALE]  "X Y", the middle of a control in its window's client
#                              area, from the template: NAME is its text without "&", its
#                              class when the form has one of it, or its number
#   click_control WINDOW FORM NAME   a click there, at GAME_SCALE (1)
#   set_play_time WINDOW SECONDS, slow_figures WINDOW: the start window's settings
#   click_in WINDOW X Y, click_middle WINDOW, window_geometry WINDOW, find_window TITLE,
#   fail MESSAGE
set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_RC="$E2E_DIR/../../assets/kobalwig.rc"
E2E_TMP=$(mktemp -d)
PATIENCE=${PATIENCE:-120}
GAME_PATIENCE=${GAME_PATIENCE:-300}
GAME_SCALE=${GAME_SCALE:-1}
XLOOK=${XLOOK:-${XLOOK_FOR_WESTON:-}}
XCLOSE=${XCLOSE:-}
XVFB_PID=
GAME_PID=
WM_PID=
PANEL_PID=
PULSE_PID=
SWAY_USER=
# "SIGNAL:PID" of every process started here, in the order started.
E2E_STARTED=()

SCREEN_W=1024
SCREEN_H=768

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# e2e_tree PID: the process's children and theirs, deepest first.
e2e_tree() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        e2e_tree "$child"
        echo "$child"
    done
}

# e2e_gone PID: the process has ended (a zombie has).
e2e_gone() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [ "$state" = Z ] || [ "$state" = X ]
}

# e2e_stop_with SIGNAL PID: ends a process of this shell's and everything under it. A process
# no longer this shell's child is someone else's by now, its id taken again.
e2e_stop_with() {
    local signal=$1 pid=$2 parent under
    parent=$(awk '{print $4}' "/proc/$pid/stat" 2>/dev/null) || return 0
    [ "$parent" = $$ ] || [ "$parent" = "${BASHPID:-$$}" ] || return 0
    under=$(e2e_tree "$pid")
    # Out of the shell's jobs: a job ended by a signal would be reported on standard error.
    disown "$pid" 2>/dev/null || true
    # shellcheck disable=SC2086
    kill -"$signal" "$pid" $under 2>/dev/null || true
    local deadline=$((SECONDS + 10))
    until e2e_gone "$pid" || [ $SECONDS -ge $deadline ]; do sleep 0.02; done
    e2e_gone "$pid" || kill -KILL "$pid" $under 2>/dev/null || true
}

# stop PID...: ends the processes with SIGTERM (the game with SIGKILL, as a test that
# gives up on it means to), and reaps them.
stop() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        if [ "$pid" = "$GAME_PID" ]; then e2e_stop_with KILL "$pid"; else e2e_stop_with TERM "$pid"; fi
    done
}

# The game first, the servers it stands on last, so that nothing reports a lost server.
cleanup() {
    set +e
    local i entry
    [ -z "$GAME_PID" ] || e2e_stop_with KILL "$GAME_PID"
    for ((i = ${#E2E_STARTED[@]} - 1; i >= 0; i--)); do
        entry=${E2E_STARTED[i]}
        e2e_stop_with "${entry%%:*}" "${entry#*:}"
    done
    for entry in "$PANEL_PID" "$WM_PID" "$XVFB_PID"; do
        [ -z "$entry" ] || e2e_stop_with TERM "$entry"
    done
    [ -z "$SWAY_USER" ] || userdel "$SWAY_USER" 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT
# An interrupted run cleans up as well.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# e2e_started PID [SIGNAL]: counts the process among those the exit ends (with SIGTERM unless
# told).
e2e_started() {
    E2E_STARTED+=("${2:-TERM}:$1")
}

# spawn VAR COMMAND...: runs the command in the background; VAR holds its id.
spawn() {
    local var=$1
    shift
    "$@" &
    e2e_started $!
    printf -v "$var" '%s' $!
}

# eventually COMMAND...: true once the command succeeds, false if it has not within
# PATIENCE seconds. What a window shows follows its mapping after a delay no machine
# promises.
eventually() {
    local deadline=$((SECONDS + PATIENCE))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# wait_for WHAT COMMAND...: eventually, or fails with "no WHAT".
wait_for() {
    local what=$1
    shift
    eventually "$@" || fail "no $what within $PATIENCE s"
}

# e2e_game_ended: the game started last has ended, so a window of it will not come.
e2e_game_ended() {
    [ -n "$GAME_PID" ] && e2e_gone "$GAME_PID"
}

# e2e_until_found VAR COMMAND...: runs the command until it succeeds, its output in VAR;
# false when PATIENCE is up or the game has ended (said on standard error).
e2e_until_found() {
    local var=$1 out deadline=$((SECONDS + PATIENCE))
    shift
    until out=$("$@"); do
        if e2e_game_ended; then
            echo "(the game has ended)" >&2
            return 1
        fi
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
    printf -v "$var" '%s' "$out"
}

# start_xvfb [OPTION...]: the options go to Xvfb.
start_xvfb() {
    local fd="$E2E_TMP/displayfd.$RANDOM"
    : >"$fd"
    # -noreset: the server stays up for the next start of the game when the last one
    # has gone, instead of starting over meanwhile.
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x${SCREEN_DEPTH:-24}" -nolisten tcp \
        -noreset "$@" 3>"$fd" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    e2e_xvfb_up() { [ -s "$fd" ] || { e2e_gone "$XVFB_PID" && fail "Xvfb ended: $(cat "$E2E_TMP/xvfb.log")"; false; }; }
    eventually e2e_xvfb_up || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n1 "$fd")"
    unset WAYLAND_DISPLAY
    # The screen's density is the server's and its resources' alone, not the caller's.
    unset GDK_SCALE XCURSOR_SIZE
    export SDL_AUDIODRIVER=dummy
}

# stop_xvfb: the game, the panel, the window manager and the X server, in that order.
stop_xvfb() {
    stop "$GAME_PID" "$PANEL_PID" "$WM_PID" "$XVFB_PID"
    GAME_PID=
    PANEL_PID=
    WM_PID=
    XVFB_PID=
}

# e2e_managed: a window mapped now is taken on by the window manager (given WM_STATE).
e2e_managed() {
    "$XLOOK" managed
}

# start_wm NAME: a window manager on the display, once it takes on the windows mapped
# (WM_PID). Each manager NAME is a function wm_start_NAME that runs it (in the
# foreground: start_wm puts it in the background) with its own configuration, not the
# user's, and, where a manager takes on windows before it is ready for the rest, one
# wm_ready_NAME that is true once it is.
start_wm() {
    local name=$1
    [ "$name" != none ] || return 0
    declare -F "wm_start_$name" >/dev/null || fail "no window manager $name in the toolkit"
    command -v "$name" >/dev/null || fail "$name is missing (scripts/setup installs it)"
    [ -n "$XLOOK" ] || fail "start_wm needs XLOOK"
    "wm_start_$name" >"$E2E_TMP/$name.log" 2>&1 &
    WM_PID=$!
    e2e_wm_up() {
        e2e_gone "$WM_PID" && fail "$name ended: $(cat "$E2E_TMP/$name.log")"
        e2e_managed && { ! declare -F "wm_ready_$name" >/dev/null || "wm_ready_$name"; }
    }
    eventually e2e_wm_up || fail "$name did not start: $(cat "$E2E_TMP/$name.log")"
}

# Openbox names itself on the root before its start is done, and a window mapped in that
# moment is never managed: the probe window is mapped again until one is. It also starts
# with four desktops, and a window that comes while it goes down to one may land on
# another.
wm_start_openbox() {
    HOME="$E2E_TMP" XDG_CONFIG_HOME="$E2E_TMP" exec openbox --sm-disable
}
wm_ready_openbox() {
    xdotool set_num_desktops 1 2>/dev/null || true
    xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= 1$'
}
start_openbox() {
    start_wm openbox
}

# fluxbox: its own toolbar along the bottom, in a configuration it makes on the first
# start. It answers a focus request on a window it has not framed yet with an X error.
wm_start_fluxbox() {
    HOME="$E2E_TMP" exec fluxbox
}
wm_ready_fluxbox() { true; }

# xfwm4 (Xfce's window manager) reads its settings through xfconf, which the session bus
# starts: a bus of its own, which ends with it. No compositing, which Xvfb would make slow.
wm_start_xfwm4() {
    HOME="$E2E_TMP" XDG_CONFIG_HOME="$E2E_TMP" NO_AT_BRIDGE=1 GTK_A11Y=none \
        exec dbus-run-session -- xfwm4 --compositor=off
}
wm_ready_xfwm4() { true; }

# metacity (GNOME's window manager before mutter, with the same rules for windows).
wm_start_metacity() {
    HOME="$E2E_TMP" XDG_CONFIG_HOME="$E2E_TMP" NO_AT_BRIDGE=1 GTK_A11Y=none exec metacity
}
wm_ready_metacity() { true; }

# icewm, without its own task bar: along the bottom it would race the panel for the
# same rows, and the panel stands for it.
wm_start_icewm() {
    mkdir -p "$E2E_TMP/.icewm"
    echo ShowTaskBar=0 >"$E2E_TMP/.icewm/preferences"
    HOME="$E2E_TMP" exec icewm
}
wm_ready_icewm() { true; }

# kwin (KDE's window manager) keeps a new window from taking the focus unless its user
# time says that it answers the player.
wm_start_kwin_x11() {
    HOME="$E2E_TMP" XDG_CONFIG_HOME="$E2E_TMP" XDG_RUNTIME_DIR="$E2E_TMP" QT_QPA_PLATFORM=xcb \
        exec kwin_x11 --replace
}
wm_ready_kwin_x11() { true; }

# start_panel [XLOOK]: a desktop panel along the bottom of the screen, in magenta.
start_panel() {
    local xlook=${1:-$XLOOK}
    "$xlook" panel &
    PANEL_PID=$!
    eventually looks "$xlook" 10 $((SCREEN_H - 20)) "255 0 255" || fail "the panel did not show"
}

# start_weston "R G B": a Wayland compositor, weston, shown in a window of SCREEN_W x
# SCREEN_H at the top left of the X server (its X11 backend; the X server is larger, so
# that the pointer can enter that window), on a background of that colour, without
# animations; WAYLAND_DISPLAY names it (WM_PID). The X server stays for looking at it and
# for xdotool's input.
start_weston() {
    local colour
    # shellcheck disable=SC2086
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
    # Its width and height count in the output's own units, its window in device pixels.
    local scale=${WESTON_SCALE:-1}
    weston --backend=x11-backend.so --use-pixman --width=$((SCREEN_W / scale)) \
        --height=$((SCREEN_H / scale)) --scale="$scale" --socket=kobalwig --config="$E2E_TMP/weston.ini" >"$E2E_TMP/weston.log" 2>&1 &
    WM_PID=$!
    export WAYLAND_DISPLAY=kobalwig
    # Off weston's window: it follows the pointer only from when the pointer enters it.
    xdotool mousemove $((SCREEN_W + 20)) $((SCREEN_H + 20))
    eventually looks "$XLOOK" $((SCREEN_W / 4)) $((SCREEN_H / 4)) "$1" ||
        fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
}

# click_on_weston X Y: a left click at a point of the X screen inside weston's window.
# Weston gives a surface the pointer only when the pointer moves over it, and follows
# the pointer only from when it enters its window: so in from outside, then a move.
click_on_weston() {
    xdotool mousemove $((SCREEN_W + 20)) "$2"
    xdotool mousemove "$1" "$2"
    xdotool mousemove $(($1 + 1)) "$2"
    xdotool mousemove "$1" "$2"
    xdotool click 1
}

# The game's windows on weston's output, found by their pixels (BACKGROUND, the colour
# given to start_weston; FACE, the start window's face colour):
# weston_splash_at: the splash's picture, 350 x 400, alone on the background; sets BOX.
weston_splash_at() {
    # shellcheck disable=SC2086
    BOX=$("$XLOOK" unlike $BACKGROUND $SCREEN_W $SCREEN_H) && [ "${BOX#* * }" = "350 400" ]
}
# weston_start_at: the start window's client area, 539 x 382 of the face colour, starts at
# the face-coloured box found (etched lines may cut that box short); sets BOX.
weston_start_at() {
    local x y
    # shellcheck disable=SC2086
    BOX=$("$XLOOK" region $FACE) || return 1
    read -r x y _ _ <<<"$BOX"
    [ "$("$XLOOK" pixel $((x + 538)) $((y + 381)))" = "$FACE" ] &&
        [ "$("$XLOOK" pixel $((x + 539)) $((y + 382)))" != "$FACE" ]
}
# weston_field_shows: the black field over weston's 1104 x 848 output, at its left bottom
# and its right.
weston_field_shows() {
    [ "$("$XLOOK" pixel 5 760)" = "0 0 0" ] && [ "$("$XLOOK" pixel 1018 300)" = "0 0 0" ]
}

# start_sway "R G B": a tiling Wayland compositor, sway, on its headless backend with one
# output of SCREEN_W x SCREEN_H on a background of that colour (WM_PID). Sway refuses to
# run as root: it runs as a scratch user made for the test (SWAY_USER, removed at the
# exit), and so does the game (as_sway_user). Its seat has no devices of its own: a
# virtual pointer (WLSEAT, the tool that holds one) lets `swaymsg seat - cursor ...` reach
# the game, and a keyboard held by wtype lets later wtypes type. WAYLAND_DISPLAY,
# XDG_RUNTIME_DIR and SWAYSOCK name it for grim, swaymsg and wtype, which root runs.
# Exits 77 (skipped) where the test is not root.
start_sway() {
    [ "$(id -u)" = 0 ] || { echo "SKIP: a scratch user for sway needs root"; exit 77; }
    [ -n "${WLSEAT:-}" ] || fail "start_sway needs WLSEAT"
    SWAY_USER=kobalwig-e2e-$$
    useradd --system --no-create-home --home-dir "$E2E_TMP/sway-home" --shell /bin/false \
        "$SWAY_USER" || fail "cannot add the scratch user $SWAY_USER"
    chmod 711 "$E2E_TMP"
    mkdir -p "$E2E_TMP/sway-home" "$E2E_TMP/runtime"
    chown "$SWAY_USER:" "$E2E_TMP/sway-home" "$E2E_TMP/runtime"
    chmod 700 "$E2E_TMP/runtime"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    # shellcheck disable=SC2086
    cat >"$E2E_TMP/sway-home/config" <<CONFIG
xwayland disable
output HEADLESS-1 resolution ${SCREEN_W}x$SCREEN_H position 0 0 bg #$(printf '%02x%02x%02x' $1) solid_color
default_border normal
default_floating_border normal
CONFIG
    as_sway_user WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$E2E_TMP/sway-home/config" >"$E2E_TMP/sway.log" 2>&1 &
    WM_PID=$!
    e2e_sway_up() {
        e2e_gone "$WM_PID" && fail "sway ended: $(cat "$E2E_TMP/sway.log")"
        SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null) &&
            swaymsg -s "$SWAYSOCK" -t get_outputs >/dev/null 2>&1
    }
    eventually e2e_sway_up || fail "sway did not start: $(cat "$E2E_TMP/sway.log")"
    export SWAYSOCK
    WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -n1)
    export WAYLAND_DISPLAY
    unset DISPLAY
    export SDL_AUDIODRIVER=dummy
    : >"$E2E_TMP/wlseat.log"
    "$WLSEAT" >"$E2E_TMP/wlseat.log" 2>&1 &
    e2e_started $!
    e2e_pointer() { grep -q '^ready$' "$E2E_TMP/wlseat.log"; }
    eventually e2e_pointer || fail "no pointer on sway's seat: $(cat "$E2E_TMP/wlseat.log")"
    # A keyboard that stays: each wtype brings one of its own and takes it away again,
    # and SDL 2.26 dies of a seat whose keyboard comes and goes (a key before the keymap).
    wtype -s 86400000 &
    e2e_started $!
    e2e_keyboard() { swaymsg -t get_inputs | grep -q '"type": "keyboard"'; }
    eventually e2e_keyboard || fail "no keyboard on sway's seat"
}

# as_sway_user [VARIABLE=VALUE...] COMMAND...: runs in this process, as sway's scratch user,
# with its home and sway's runtime folder.
as_sway_user() {
    exec setpriv --reuid="$SWAY_USER" --regid="$SWAY_USER" --clear-groups \
        env HOME="$E2E_TMP/sway-home" XDG_RUNTIME_DIR="$E2E_TMP/runtime" "$@"
}

# start_pulse: a private PulseAudio server with a null sink, as a desktop has; the
# programs started after it play there (PULSE_SERVER), not on SDL's dummy driver.
start_pulse() {
    local dir="$E2E_TMP/pulse"
    mkdir -p "$dir"
    printf '%s\n' "load-module module-null-sink sink_name=e2e rate=44100" \
        "load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
        "load-module module-suspend-on-idle" "set-default-sink e2e" >"$dir/server.pa"
    HOME="$dir" PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir" \
        pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 \
        >"$dir/log" 2>&1 &
    PULSE_PID=$!
    e2e_started "$PULSE_PID"
    export PULSE_SERVER="unix:$dir/native" PULSE_RUNTIME_PATH="$dir"
    unset SDL_AUDIODRIVER
    e2e_pulse_up() {
        e2e_gone "$PULSE_PID" && fail "pulseaudio ended: $(cat "$dir/log")"
        if command -v pactl >/dev/null; then pactl info >/dev/null 2>&1; else [ -S "$dir/native" ]; fi
    }
    eventually e2e_pulse_up || fail "pulseaudio did not start: $(cat "$dir/log")"
}

# stop_pulse: the PulseAudio server ended, and SDL's dummy driver back.
stop_pulse() {
    stop "$PULSE_PID"
    PULSE_PID=
    unset PULSE_SERVER PULSE_RUNTIME_PATH
    export SDL_AUDIODRIVER=dummy
}

# looks XLOOK X Y "R G B": the screen has that colour at the point.
looks() {
    [ "$("$1" pixel "$2" "$3")" = "$4" ]
}

# control_at FORM NAME [SCALE]: "X Y", the middle of the control in the client area of
# the form's window at that scale, from the form's template: its dialog units at the
# base units of the template's font as the game measures them (6 x 13), rounded as the
# game rounds them. NAME: the control's text without its "&", else its class if the
# form has one control of it, else its number.
control_at() {
    local found
    found=$(awk -v form="$1" -v name="$2" -v scale="${3:-1}" -f "$E2E_DIR/control_at.awk" "$E2E_RC") ||
        fail "no control \"$2\" in $1 of $E2E_RC"
    echo "$found"
}

# click_control WINDOW FORM NAME: a left click in the middle of the control, at
# GAME_SCALE.
click_control() {
    local x y
    read -r x y < <(control_at "$2" "$3" "$GAME_SCALE")
    click_in "$1" "$x" "$y"
}

# The start window's controls that show no text of their own.
TIME_BOX=Edit
TRACK_BAR=msctls_trackbar32

# set_play_time WINDOW SECONDS: the start window's play time replaced by SECONDS.
set_play_time() {
    click_control "$1" ID_FORM1 "$TIME_BOX"
    xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    xdotool type "$2"
}

# slow_figures WINDOW: the start window's track bar at "langsam".
slow_figures() {
    click_control "$1" ID_FORM1 "$TRACK_BAR"
    xdotool key End
}

# click_in WINDOW X Y: a left click at a point of the window's client area. Two
# commands: chained to the window, the click would be a synthetic event sent to it,
# which the game rightly ignores.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3"
    xdotool click 1
}

# click_middle WINDOW: a left click in the middle of the window's client area.
click_middle() {
    local w h
    read -r _ _ w h < <(window_geometry "$1")
    click_in "$1" $((w / 2)) $((h / 2))
}

# window_geometry WINDOW: "X Y WIDTH HEIGHT" of its client area on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# expect_focus WINDOW WHAT: the keyboard goes to that window, the one in front. A window
# manager on a loaded machine can take seconds to hand it over.
expect_focus() {
    local focus=
    e2e_has_focus() { focus=$(xdotool getwindowfocus 2>/dev/null) && [ "$focus" = "$1" ]; }
    eventually e2e_has_focus "$1" || fail "$2 does not have the keyboard focus ($focus, not $1)"
}

# start_game EXE [ENV-ARG...]: the executable in a scratch folder, started there from
# another working directory, as a player's desktop would; the arguments go to env (-u
# DISPLAY, VARIABLE=VALUE). It is copied there once; another executable's
# copy is put in place by a rename, never written over: the last game started from the
# copy may still be ending.
E2E_GAME_COPIED=
start_game() {
    local copy="$E2E_TMP/game/kobalwig"
    mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd"
    if [ "$E2E_GAME_COPIED" != "$1" ] || [ ! -e "$copy" ]; then
        cp "$1" "$copy.new"
        mv -f "$copy.new" "$copy"
        E2E_GAME_COPIED=$1
    fi
    (cd "$E2E_TMP/cwd" && exec env "${@:2}" "$copy") &
    GAME_PID=$!
}

# wait_game: waits for the game to end and sets GAME_CODE to its exit code.
wait_game() {
    GAME_CODE=0
    eventually e2e_gone "$GAME_PID" || fail "the game did not end within $PATIENCE s"
    wait "$GAME_PID" || GAME_CODE=$?
    GAME_PID=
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

# wait_found SEARCH...: the id of the first window find_windows finds, once it does.
wait_found() {
    local found
    e2e_until_found found find_windows "$@" || return 1
    head -n1 <<<"$found"
}

# wait_window NAME: the window id once a window of that title is mapped.
wait_window() {
    wait_found --name "^$1\$"
}

# e2e_first_besides WINDOW: the first id of standard input other than WINDOW.
e2e_first_besides() {
    awk -v w="$1" '$0 != w {print; found = 1; exit} END {exit !found}'
}

# wait_window_besides NAME WINDOW: the id of a mapped window of that title other than
# WINDOW (the field and the splash go by the program's name, as the name entry does).
wait_window_besides() {
    local w
    e2e_other_titled() { find_window "$1" | e2e_first_besides "$2"; }
    e2e_until_found w e2e_other_titled "$1" "$2" || return 1
    echo "$w"
}

# wait_other_window WINDOW: the id of a visible window of the game other than WINDOW.
wait_other_window() {
    local w
    e2e_other_of_game() { find_windows --pid "$GAME_PID" | e2e_first_besides "$1"; }
    e2e_until_found w e2e_other_of_game "$1" || return 1
    echo "$w"
}

# wait_splash: the id of the splash, the game's first window, once it is on the screen.
wait_splash() {
    wait_found --pid "$GAME_PID"
}

# dismiss_splash: clicks the splash away, as a player does, once it is there.
dismiss_splash() {
    local splash
    splash=$(wait_splash) || fail "no splash"
    click_middle "$splash"
}

# shoot_until DONE [CLICK]: whenever Glumm shows, shoots him (CLICK X Y; by default a
# move there and a left click), until the command DONE succeeds, within GAME_PATIENCE
# seconds: a 30-second game lasts longer by every shot and bonus, and longer still on a
# loaded machine. Prints the number of shots.
shoot_until() {
    local finished=$1 click=${2:-shoot_at} at hits=0 deadline=$((SECONDS + GAME_PATIENCE))
    while [ $SECONDS -lt $deadline ]; do
        if at=$("$XLOOK" glumm); then
            # shellcheck disable=SC2086
            "$click" $at
            hits=$((hits + 1))
            # One shot a figure: a second one at a hit figure does nothing.
            sleep 0.3
        else
            sleep 0.03
        fi
        if "$finished"; then
            echo "$hits"
            return 0
        fi
        ! e2e_game_ended || return 1
    done
    return 1
}

shoot_at() {
    xdotool mousemove "$1" "$2"
    xdotool click 1
}

# shoot_until_result [XLOOK]: shoots until the game's result comes up. Prints the result
# box's id and the number of shots.
shoot_until_result() {
    local XLOOK=${1:-$XLOOK} hits
    e2e_result_shows() { find_window '\|\|\| Glumm Over \|\|\|' >/dev/null; }
    hits=$(shoot_until e2e_result_shows) || return 1
    echo "$(find_window '\|\|\| Glumm Over \|\|\|' | head -n1) $hits"
}

# expect_place_1 NAME: the table beside the game holds NAME at place 1, with points;
# sets FIRST and SCORE.
expect_place_1() {
    FIRST=$(tr '\0' '\n' <"$E2E_TMP/game/kobalwig.hsc" | sed -n 1p)
    SCORE=$(tr '\0' '\n' <"$E2E_TMP/game/kobalwig.hsc" | sed -n 2p)
    [ "$FIRST" = "$1" ] || fail "place 1 holds \"$FIRST\", not the name typed"
    [[ "$SCORE" =~ ^[1-9][0-9]*\ punkte\ $ ]] || fail "place 1 scores \"$SCORE\""
}

# play_and_enter START NAME: from the start window, a 30-second game with slow figures,
# Glumm shot whenever he shows, the result answered and NAME typed into the name entry.
# Sets SHOTS. The field bears the same title as the name entry, so the entry is the
# game's other window of that title.
play_and_enter() {
    local field played result entry
    set_play_time "$1" 30
    slow_figures "$1"
    click_control "$1" ID_FORM1 Start
    field=$(wait_other_window "$1") || fail "no playing field"
    played=$(shoot_until_result) || fail "no result within $GAME_PATIENCE s"
    read -r result SHOTS <<<"$played"
    [ "$SHOTS" -gt 0 ] || fail "Glumm never showed"
    expect_focus "$result" "the result"
    xdotool key Return
    e2e_name_entry() { find_windows --all --pid "$GAME_PID" --name "^Kobalwig\$" | grep -vx "$field"; }
    entry=$(eventually e2e_name_entry >/dev/null && e2e_name_entry | head -n1) ||
        fail "no name entry after a scoring game"
    expect_focus "$entry" "the name entry"
    xdotool type -- "$2"
    xdotool key Return
}
