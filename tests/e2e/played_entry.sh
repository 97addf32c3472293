#!/usr/bin/env bash
# Three games wait at their start windows while a fourth, from the same folder, plays a
# whole game and enters "Bplayer"; then the three waiting games are closed, one by
# Beenden, one by SIGTERM, one by SIGHUP. After each close the played entry is still in
# the file: a game that entered nothing does not undo another game's entry.
#   played_entry.sh EXE XCLOSE XLOOK
. "$(dirname "$0")/lib.sh"
exe=$1
xclose=$2
xlook=$3
start_xvfb
game=$E2E_TMP/game
hsc=$game/kobalwig.hsc
start="Kobalwig \\| der Tolpo-Shooter"

# A table that any scoring game beats at every place: the entry goes to place 1.
mkdir -p "$game" "$E2E_TMP/cwd"
for p in 1 2 3 4 5 6 7 8 9; do printf '%s\0' "platz $p" "0 punkte"; done >"$hsc"
cp "$exe" "$game/kobalwig"

# run_game: starts one more copy of the game and sets GAME_PID and START (its start
# window) once the splash is clicked away.
run_game() {
    (cd "$E2E_TMP/cwd" && exec "$game/kobalwig") &
    GAME_PID=$!
    dismiss_splash
    START=$(wait_found --all --pid "$GAME_PID" --name "^$start\$") || fail "no start window"
}
place1() {
    tr '\0' '\n' <"$hsc" | sed -n 1p
}

waiting=()
windows=()
for _ in 1 2 3; do
    run_game
    waiting+=("$GAME_PID")
    windows+=("$START")
done

# B: 30 seconds and slow figures, Start, shoot Glumm, the name, Beenden.
run_game
b_pid=$GAME_PID
# In front of the waiting ones: without a window manager the keys go where the pointer is.
xdotool windowraise "$START"
XLOOK=$xlook play_and_enter "$START" Bplayer
wait_window "Kobalwig \\| Die Highscores" >/dev/null || fail "no high-score window"
"$xclose" "Kobalwig | Die Highscores" || fail "could not close the high-score window"
b_start=$(wait_found --all --pid "$b_pid" --name "^$start\$") || fail "B's start window did not come back"
xdotool windowraise "$b_start"
click_control "$b_start" ID_FORM1 Beenden
wait_game
[ "$GAME_CODE" = 0 ] || fail "B: exit code $GAME_CODE"
[ "$(place1)" = Bplayer ] || fail "B's entry is not at place 1: $(place1)"

for i in 0 1 2; do
    GAME_PID=${waiting[$i]}
    case $i in
        0) how=Beenden
           xdotool windowraise "${windows[$i]}"
           click_control "${windows[$i]}" ID_FORM1 Beenden ;;
        1) how=SIGTERM
           kill -TERM "$GAME_PID" ;;
        2) how=SIGHUP
           kill -HUP "$GAME_PID" ;;
    esac
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "$how: exit code $GAME_CODE"
    [ "$(place1)" = Bplayer ] || fail "closed by $how, a waiting game undid B's entry: $(place1)"
    [ "$(tr -cd '\0' <"$hsc" | wc -c)" = 18 ] || fail "$how: not one whole table"
done
echo "B played ($SHOTS shots) and entered; the waiting games closed by Beenden, SIGTERM and SIGHUP kept the entry"
