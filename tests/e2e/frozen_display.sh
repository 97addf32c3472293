#!/usr/bin/env bash
# A display that stops answering holds no end. Its server stopped (SIGSTOP, as a debugger
# or a suspended session stops it) at the splash, in the start window and on the field,
# SIGTERM still ends the game with 0 within the bound below, the table saved once the
# game has read it: on the X server or on weston, and when the game itself waits for the
# stopped server's answer.
# Before, the game waited for that answer for as long as the server stayed stopped. The
# stopped server resumes in the cleanup.
# Usage: frozen_display.sh EXE XLOOK [weston]
. "$(dirname "$0")/lib.sh"
exe=$1
XLOOK=$2
desktop=${3:-x11}
FROZEN=
trap '[ -z "$FROZEN" ] || kill -CONT "$FROZEN" 2>/dev/null || true; cleanup' EXIT

# The game lets go of the display 0.4 s after the signal, and ends at 0.9 s whatever
# holds it once it has saved (each case prints its time: about 0.4 s, 0.9 s where a
# library spins on the dead connection). A machine too loaded to save by then is given
# until 3 s; the rest is for the load. Held, the game would run as long as the server
# stays stopped.
BOUND_S=5
BACKGROUND="32 64 96"
FACE="192 192 192"

# The table with bytes after it, which a save drops.
mark_table() {
    mkdir -p "$E2E_TMP/game"
    for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "n$p" "$((100 - p)) punkte"; done >"$E2E_TMP/game/kobalwig.hsc"
    printf 'trailing' >>"$E2E_TMP/game/kobalwig.hsc"
}

# held_by_display: the game's main thread waits in a poll of one file (its display's
# connection) without a bound: a paint or a request that waits for the stopped server's
# answer, which the event loop never does. x86-64's poll is call 7, -1 shows as 32 bits.
held_by_display() {
    local call nfds timeout
    read -r call _ nfds timeout _ <"/proc/$GAME_PID/syscall" &&
        [ "$call $nfds $timeout" = "7 0x1 0xffffffff" ]
}

# freeze_and_end SERVER_PID MOMENT WHAT: stops the server, sends SIGTERM, checks the end.
# At the moment "held" the signal comes once the game waits for the stopped server.
freeze_and_end() {
    local server=$1 moment=$2 what=$3 started ended code=0
    kill -STOP "$server"
    FROZEN=$server
    if [ "$moment" = held ]; then
        eventually held_by_display || fail "$what: the game never waited for the display"
    fi
    started=$(date +%s%N)
    kill -TERM "$GAME_PID"
    timeout "$BOUND_S" tail -s 0.01 --pid="$GAME_PID" -f /dev/null ||
        fail "$what: the game did not end within $BOUND_S s of SIGTERM"
    ended=$(date +%s%N)
    wait "$GAME_PID" || code=$?
    GAME_PID=
    kill -CONT "$server"
    FROZEN=
    [ "$code" = 0 ] || fail "$what: exit code $code"
    [ "$(head -c 3 "$E2E_TMP/game/kobalwig.hsc")" = n1 ] || fail "$what: the table was damaged"
    # At the splash the game has not read the table yet: nothing of its own to save.
    if [ "$moment" = splash ]; then
        echo "$what: ended $(((ended - started) / 1000000)) ms after SIGTERM, the table whole"
        return
    fi
    ! grep -q trailing "$E2E_TMP/game/kobalwig.hsc" || fail "$what: the table was not saved"
    echo "$what: ended $(((ended - started) / 1000000)) ms after SIGTERM, the table saved"
}

x11_cases() {
    start_xvfb
    for moment in splash start field held; do
        mark_table
        start_game "$exe"
        wait_splash >/dev/null || fail "no splash"
        if [ "$moment" != splash ]; then
            dismiss_splash
            start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
        fi
        if [ "$moment" = field ] || [ "$moment" = held ]; then
            click_control "$start" ID_FORM1 Start
            wait_other_window "$start" >/dev/null || fail "no field"
        fi
        freeze_and_end "$XVFB_PID" "$moment" "X server stopped at the ${moment/held/field, the game waiting for it}"
    done

    echo "SIGTERM with the X server stopped at the splash, the start window and the field: 0, saved, in time"
}

weston_cases() {
    # Weston nested in the X server, which stays running to look at it and drive it.
    SCREEN_W=1104 SCREEN_H=848 start_xvfb
    start_weston "$BACKGROUND"
    for moment in splash start field held; do
        mark_table
        start_game "$exe" -u DISPLAY
        eventually weston_splash_at || fail "no splash on weston ($BOX)"
        if [ "$moment" != splash ]; then
            read -r x y _ _ <<<"$BOX"
            # A click that comes with the pointer's entry can be lost: clicked until it went.
            for _ in 1 2 3 4 5; do
                click_on_weston $((x + 175)) $((y + 200))  # the middle of the splash
                eventually weston_start_at && break
            done
            weston_start_at || fail "no start window on weston ($BOX)"
        fi
        if [ "$moment" = field ] || [ "$moment" = held ]; then
            read -r x y _ _ <<<"$BOX"
            read -r bx by < <(control_at ID_FORM1 Start)
            click_on_weston $((x + bx)) $((y + by))
            eventually weston_field_shows || fail "no field on weston"
        fi
        freeze_and_end "$WM_PID" "$moment" "weston stopped at the ${moment/held/field, the game waiting for it}"
    done
    echo "SIGTERM with weston stopped at the splash, the start window and the field: 0, saved, in time"
}

"${desktop}_cases"
