#!/usr/bin/env bash
# A signal ends the game, whatever waits: N right clicks queued on the field (each a
# weapon sound that holds the game for 0.81 s) then SIGTERM; and a start that hangs in
# opening a display that never answers, then SIGTERM or SIGINT. Each ends with exit code
# 0, where the queued sounds alone took 16 s (N = 20) and 162 s (N = 200), and the hang
# lasted for ever. A game that ran saves its table before it ends: a game held by its
# queue would be ended unsaved by the signal watcher's last resort. A lost display (the
# X server ends) ends the game the same way, in the start window and while queued sounds
# play; Xlib used to exit with 1 there, without the save. How soon the end comes is the
# watcher's bound, which its own tests hold; here the end is waited for, and only told.
# Usage: quit_latency.sh EXE XMUTE
. "$(dirname "$0")/lib.sh"
exe=$1
xmute=$2
MUTE_PID=
trap 'cleanup; [ -n "$MUTE_PID" ] && kill "$MUTE_PID" 2>/dev/null || true' EXIT

# ends_after_signal SIGNAL WHAT: sends it and waits for the game's end; sets GAME_CODE
# and prints how long the end took. SIGNAL "display" ends the X server instead.
ends_after_signal() {
    local started ended what="SIG$1"
    [ "$1" != display ] || what="the display's end"
    started=$(date +%s%N)
    if [ "$1" = display ]; then
        kill "$XVFB_PID"
        XVFB_PID=
    else
        kill -"$1" "$GAME_PID"
    fi
    eventually e2e_gone "$GAME_PID" || fail "$2: the game did not end within $PATIENCE s of $what"
    ended=$(date +%s%N)
    wait_game
    echo "$2: ended $(((ended - started) / 1000000)) ms after $what"
}

# The table with bytes after it, which a save drops.
mark_table() {
    mkdir -p "$E2E_TMP/game"
    for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "n$p" "$((100 - p)) punkte"; done >"$E2E_TMP/game/kobalwig.hsc"
    printf 'trailing' >>"$E2E_TMP/game/kobalwig.hsc"
}

# A display that accepts the connection and never answers.
"$xmute" "$E2E_TMP/mute" &
MUTE_PID=$!
eventually test -s "$E2E_TMP/mute" || fail "the mute display did not start"
mute=$(cut -d' ' -f1 "$E2E_TMP/mute")
for signal in TERM INT; do
    mark_table
    (
        export DISPLAY="127.0.0.1:$mute"
        unset WAYLAND_DISPLAY
        cd "$E2E_TMP" && exec "$exe"
    ) &
    GAME_PID=$!
    eventually grep -q connected "$E2E_TMP/mute" || fail "the game did not connect"
    ends_after_signal "$signal" "hanging display"
    [ "$GAME_CODE" = 0 ] || fail "hanging display: exit code $GAME_CODE after SIG$signal"
    grep -q trailing "$E2E_TMP/game/kobalwig.hsc" || fail "hanging display: the table was touched"
    printf '%s\n' "$mute" >"$E2E_TMP/mute"
done

# N clicks, when the end comes (during the one sound, or once the game has taken the
# rest of the clicks into its queue, after its first sound) and what it is.
for case in "1 0.3 TERM" "20 1.5 TERM" "200 1.5 TERM" "0 0 display" "20 1.5 display"; do
    read -r n wait end <<<"$case"
    [ -n "$XVFB_PID" ] || start_xvfb
    mark_table
    start_game "$exe"
    dismiss_splash
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
    if [ "$n" -gt 0 ]; then
        click_control "$start" ID_FORM1 Start
        field=$(wait_other_window "$start") || fail "no field"
        # On the black, away from the labels and the key help.
        xdotool mousemove --window "$field" 40 700
        xdotool click --repeat "$n" --delay 0 3
        sleep "$wait"
    fi
    ends_after_signal "$end" "$n queued right clicks"
    [ "$GAME_CODE" = 0 ] || fail "$n queued right clicks, $end: exit code $GAME_CODE"
    ! grep -q trailing "$E2E_TMP/game/kobalwig.hsc" || fail "$n queued right clicks, $end: not saved"
done
echo "SIGTERM after 1, 20 and 200 queued weapon sounds, a lost display, and on a display that never answers: ended, saved, exit 0"
