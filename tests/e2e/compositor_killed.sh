#!/usr/bin/env bash
# A compositor killed while a dialog opens ends the game as a lost display does: 0, one
# line, within the bound below, the table saved. The moments: "Falsche Zeit!" over the
# start window, the result box when the time has run out, and the name entry after it.
# SDL waits for a new window's first configure in a loop that never looks at what a
# dispatch returned; without the layer's end on a failed dispatch that loop would spin
# on the dead connection for ever, deaf to signals.
# The compositor answers a show within a millisecond, so no outside timing can kill it
# in the middle of one: the game reaches it through WLFREEZE, which stops the compositor
# (SIGSTOP) just before it hands on the dialog's title, sent while the window is being
# shown. Then the game's main thread is seen waiting in the show, on its stack, before
# the compositor is killed. Each case prints its time. And weston is killed while the
# game waits for it to take a picture of the field, which no dispatch of SDL's holds.
# Usage: compositor_killed.sh EXE XLOOK STACKCALLS WLFREEZE [sway WLSEAT]
. "$(dirname "$0")/lib.sh"
exe=$1
XLOOK=$2
STACKCALLS=$3
WLFREEZE=$4
# For start_sway.
export WLSEAT=${6:-}
BACKGROUND="32 64 96"
FACE="192 192 192"
FROZEN=
trap '[ -z "$FROZEN" ] || kill -CONT "$FROZEN" 2>/dev/null || true; cleanup' EXIT

# The game meets the end within milliseconds of the kill and saves at once: 15 to 200 ms
# idle. The rest is for a loaded machine, where the save's flush to the disk alone can
# take seconds (2.5 s seen with a busy loop on every core and builds beside it); without
# the end, the game would never exit.
BOUND_S=5

# The table with bytes after it, which a save drops; every place below 0 points, so that
# a game without a shot enters it.
mark_table() {
    mkdir -p "$E2E_TMP/game"
    for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "n$p" "-$p punkte"; done >"$E2E_TMP/game/kobalwig.hsc"
    printf 'trailing' >>"$E2E_TMP/game/kobalwig.hsc"
}

# STACKCALLS reads the game's memory, which the kernel allows a process that is not its
# ancestor only as root or where any process of the user may trace another.
if [ "$(id -u)" != 0 ] && [ "$(cat /proc/sys/kernel/yama/ptrace_scope 2>/dev/null || echo 0)" != 0 ]; then
    echo "SKIP: reading the game's stack needs root or kernel.yama.ptrace_scope=0"
    exit 77
fi

# The executable's functions, "START SIZE NAME" in decimal, to name the stack's calls.
nm -C -S -t d --defined-only "$exe" | awk 'NF >= 4' >"$E2E_TMP/functions"

# named_calls: the names of the calls STACKCALLS found (its offsets on standard input).
named_calls() {
    awk -v functions="$E2E_TMP/functions" '
        BEGIN {
            while ((getline line < functions) > 0) {
                split(line, f, " ")
                start[n] = f[1] + 0
                size[n] = f[2] + 0
                sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", line)
                name[n++] = line
            }
        }
        {
            at = $1 + 0
            for (i = 0; i < n; i++)
                if (at >= start[i] && at < start[i] + size[i]) { print name[i]; break }
        }'
}

# waits_under FUNCTION...: the game's main thread waits for the compositor without a bound
# (x86-64's poll, call 7, of one descriptor, timeout -1) under calls of each FUNCTION (the
# start of its name). Sets CALLS.
waits_under() {
    local found call count timeout function
    CALLS="no stack read"
    found=$("$STACKCALLS" "$GAME_PID") || return 1
    read -r call _ count timeout <<<"$found"
    CALLS="call $call of $count descriptors, timeout $timeout"
    [ "$call $count $timeout" = "7 1 -1" ] || return 1
    CALLS=$(tail -n +2 <<<"$found" | named_calls)
    for function in "$@"; do
        grep -q "^$function" <<<"$CALLS" || return 1
    done
}

click_start() {
    local cx cy
    read -r cx cy < <(control_at ID_FORM1 "$1")
    click_on_weston $((START_X + cx)) $((START_Y + cy))
}

# freeze_before SOCKET TEXT [AFTER]: WLFREEZE in front of the compositor's socket at that
# path, set to stop the compositor at the request that carries TEXT (after one with AFTER);
# WAYLAND_DISPLAY=kobalwig-freeze reaches it.
freeze_before() {
    : >"$E2E_TMP/freeze.log"
    "$WLFREEZE" "$XDG_RUNTIME_DIR/kobalwig-freeze" "$1" "$WM_PID" "${@:2}" \
        >"$E2E_TMP/freeze.log" 2>&1 &
    FREEZE_PID=$!
    e2e_started "$FREEZE_PID"
    freeze_ready() { grep -qx ready "$E2E_TMP/freeze.log"; }
    eventually freeze_ready || fail "wlfreeze did not start: $(cat "$E2E_TMP/freeze.log")"
}

# to_start_window [TEXT [AFTER]]: weston, stopped at that request if given, the game on it
# at its start window; START_X, START_Y.
to_start_window() {
    local socket=kobalwig
    FREEZE_PID=
    start_weston "$BACKGROUND"
    if [ $# -gt 0 ]; then
        freeze_before "$XDG_RUNTIME_DIR/kobalwig" "$@"
        socket=kobalwig-freeze
    fi
    mark_table
    start_game "$exe" -u DISPLAY WAYLAND_DISPLAY=$socket 2>"$E2E_TMP/game.err"
    eventually weston_splash_at || fail "no splash on weston ($BOX): $(cat "$E2E_TMP/game.err")"
    read -r x y _ _ <<<"$BOX"
    # A click that comes with the pointer's entry can be lost: clicked until it went.
    for _ in 1 2 3 4 5; do
        click_on_weston $((x + 175)) $((y + 200))
        eventually weston_start_at && break
    done
    weston_start_at || fail "no start window on weston ($BOX)"
    read -r START_X START_Y _ _ <<<"$BOX"
}

# play_to_the_end: a 30-second game from the start window, not a shot fired.
play_to_the_end() {
    click_start "$TIME_BOX"
    xdotool key End BackSpace BackSpace BackSpace
    xdotool type 30
    click_start Start
    eventually weston_field_shows || fail "no field on weston"
}

# killed_in_show WHAT FUNCTION: once WLFREEZE has stopped the compositor (COMPOSITOR), the
# game waits in the layer's show of a window under FUNCTION, through the dispatch that SDL's
# wait for the window's first configure calls; killed_waiting then.
killed_in_show() {
    stopped() { grep -qx stopped "$E2E_TMP/freeze.log"; }
    PATIENCE=$GAME_PATIENCE eventually stopped || fail "$1: $COMPOSITOR was never stopped"
    FROZEN=$WM_PID
    killed_waiting "$1" wl_display_dispatch 'WSdlWindow::Show()' "$2"
}

# killed_waiting WHAT FUNCTION...: the compositor stopped, once the game waits for it under
# each FUNCTION, the compositor killed: the game ends as it must.
killed_waiting() {
    local what=$1 started ended code=0
    shift
    eventually waits_under "$@" || fail "$what: the game does not wait there: $CALLS"
    started=$(date +%s%N)
    # Out of the shell's jobs, which would report the kill.
    disown "$WM_PID"
    kill -KILL "$WM_PID"
    FROZEN=
    timeout "$PATIENCE" tail -s 0.01 --pid="$GAME_PID" -f /dev/null ||
        fail "$what: the game did not end within $PATIENCE s of $COMPOSITOR's kill"
    ended=$(date +%s%N)
    wait "$GAME_PID" || code=$?
    GAME_PID=
    stop "$FREEZE_PID"
    local ms=$(((ended - started) / 1000000)) said
    # The line comes as the game meets the end, before it saves.
    said=$(stat -c %.9Y "$E2E_TMP/game.err")
    said=$(((${said/./} - started) / 1000000))
    [ "$ms" -le $((BOUND_S * 1000)) ] || fail "$what: the game ended $ms ms after $COMPOSITOR's kill"
    [ "$code" = 0 ] || fail "$what: exit code $code, not 0: $(cat "$E2E_TMP/game.err")"
    [ "$(wc -l <"$E2E_TMP/game.err")" = 1 ] && grep -q 'lost the connection' "$E2E_TMP/game.err" ||
        fail "$what: the game said: $(cat "$E2E_TMP/game.err")"
    [ "$(head -c 2 "$E2E_TMP/game/kobalwig.hsc")" = n1 ] || fail "$what: the table was damaged"
    ! grep -q trailing "$E2E_TMP/game/kobalwig.hsc" || fail "$what: the table was not saved"
    echo "$what: ended $ms ms after $COMPOSITOR's kill (said so at $said ms), 0, the table saved"
}

weston_cases() {
    COMPOSITOR=weston
    SCREEN_W=1104 SCREEN_H=848 start_xvfb

    to_start_window "Falsche Zeit!"
    click_start "$TIME_BOX"
    xdotool key End BackSpace BackSpace BackSpace
    xdotool type 5
    click_start Start
    killed_in_show '"Falsche Zeit!" opening' 'Form1::PlayTimeToStart()'

    to_start_window "||| Glumm Over |||"
    play_to_the_end
    killed_in_show "the result box opening" 'WMessageBox::Show('

    # Weston keeps the field's last picture until it has shown the next: stopped, within a
    # few pictures it holds the game in a present, in Mesa's wait behind SDL's texture.
    to_start_window
    play_to_the_end
    kill -STOP "$WM_PID"
    FROZEN=$WM_PID
    killed_waiting "the field's picture waiting" 'WSdlWindow::Present('

    to_start_window Kobalwig "||| Glumm Over |||"
    play_to_the_end
    result_shows() { "$XLOOK" region $FACE >/dev/null; }
    PATIENCE=$GAME_PATIENCE eventually result_shows || fail "no result box"
    # Return answers the box once it has the keyboard: pressed until the entry opens. One
    # too many does nothing: the field takes no keys under its dialogs.
    answered() {
        grep -qx stopped "$E2E_TMP/freeze.log" && return 0
        xdotool key Return
        sleep 2
        false
    }
    eventually answered || fail "the result box was never answered"
    killed_in_show "the name entry opening" '__eintrag_Base::Create('

    echo "weston killed while \"Falsche Zeit!\", the result box and the name entry open, and while" \
        "the field waits for it: 0, saved, in time"
}

# Under sway, as its scratch user, looked at through grim and clicked through sway's own
# cursor commands (as in the play-through there): the result box. Sway is started once
# a script, with its user.
sway_cases() {
    COMPOSITOR=sway
    SCREEN_W=1104 SCREEN_H=848 start_sway "$BACKGROUND"
    freeze_before "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "||| Glumm Over |||"
    chown "$SWAY_USER:" "$XDG_RUNTIME_DIR/kobalwig-freeze"
    look() { grim -t ppm "$E2E_TMP/screen.ppm" && XLOOK_PPM="$E2E_TMP/screen.ppm" "$XLOOK" "$@"; }
    click_at() {
        swaymsg -q seat - cursor set "$1" "$2"
        swaymsg -q seat - cursor press button1
        swaymsg -q seat - cursor release button1
    }
    mark_table
    mkdir -p "$E2E_TMP/cwd"
    cp "$exe" "$E2E_TMP/game/kobalwig"
    chown -R "$SWAY_USER:" "$E2E_TMP/game" "$E2E_TMP/cwd"
    (cd "$E2E_TMP/cwd" && as_sway_user WAYLAND_DISPLAY=kobalwig-freeze "$E2E_TMP/game/kobalwig" \
        2>"$E2E_TMP/game.err") &
    GAME_PID=$!
    splash() { BOX=$(look unlike $BACKGROUND) && [ "${BOX#* * }" = "350 400" ]; }
    eventually splash || fail "no splash under sway ($BOX): $(cat "$E2E_TMP/game.err")"
    read -r x y _ _ <<<"$BOX"
    click_at $((x + 175)) $((y + 200))
    start() {
        local x y
        BOX=$(look region $FACE) || return 1
        read -r x y _ _ <<<"$BOX"
        [ "$(XLOOK_PPM="$E2E_TMP/screen.ppm" "$XLOOK" pixel $((x + 538)) $((y + 381)))" = "$FACE" ] &&
            [ "$(XLOOK_PPM="$E2E_TMP/screen.ppm" "$XLOOK" pixel $((x + 539)) $((y + 382)))" != "$FACE" ]
    }
    eventually start || fail "no start window under sway ($BOX)"
    read -r sx sy _ _ <<<"$BOX"
    read -r cx cy < <(control_at ID_FORM1 "$TIME_BOX")
    click_at $((sx + cx)) $((sy + cy))
    wtype -k End -k BackSpace -k BackSpace -k BackSpace 30
    read -r cx cy < <(control_at ID_FORM1 Start)
    click_at $((sx + cx)) $((sy + cy))
    killed_in_show "the result box opening under sway" 'WMessageBox::Show('
}

"${5:-weston}_cases"
