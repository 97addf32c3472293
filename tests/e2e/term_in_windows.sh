#!/usr/bin/env bash
# SIGTERM while the splash, the playing field, the high-score window or a message box is
# open ends the game the orderly way: every open window closes, the start window's
# close handler writes the high-score file, and the exit code is 0.
# Usage: term_in_windows.sh EXE
. "$(dirname "$0")/lib.sh"
exe=$1
start_xvfb

# Opens the window the case names, from a fresh start of the game; echoes its id.
open_splash() { wait_splash; }
open_field() {
    local start
    dismiss_splash
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || return 1
    click_control "$start" ID_FORM1 Start
    wait_other_window "$start"
}
open_high() {
    local start
    dismiss_splash
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || return 1
    click_control "$start" ID_FORM1 Highscore
    wait_window "Kobalwig \| Die Highscores"
}
open_message() {
    local start
    dismiss_splash
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || return 1
    set_play_time "$start" 29
    click_control "$start" ID_FORM1 Start
    wait_window "Falsche Zeit!"
}

mkdir -p "$E2E_TMP/game"
for open in open_splash open_field open_high open_message; do
    # Bytes after the table: loading ignores them and saving drops them, so a file
    # without them has been written by this run.
    for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "n$p" "$((100 - p)) punkte"; done >"$E2E_TMP/game/kobalwig.hsc"
    printf 'trailing' >>"$E2E_TMP/game/kobalwig.hsc"
    start_game "$exe"
    "$open" >/dev/null || fail "$open: the window did not open"
    kill -TERM "$GAME_PID"
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "$open: exit code $GAME_CODE after SIGTERM"
    ! grep -q trailing "$E2E_TMP/game/kobalwig.hsc" || fail "$open: the table was not saved"
done
echo "SIGTERM in the splash, the field, the high-score window and a message box: saved, exit 0"
