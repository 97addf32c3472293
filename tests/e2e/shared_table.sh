#!/usr/bin/env bash
# Games sharing one table. Game A waits at its start window while another game, in the
# same folder, enters "Bplayer 90"; then A is closed, by Beenden, by SIGTERM and by
# SIGHUP: B's entry is still in the file. Three games waiting at once while entries are
# made, then all three ended at the same moment: every entry is kept. The other game is
# the table's own program (hsc_tool: load, enter, save, as the game's end does).
#   shared_table.sh EXE HSC_TOOL
. "$(dirname "$0")/lib.sh"
exe=$1
tool=$2
start_xvfb
game=$E2E_TMP/game
hsc=$game/kobalwig.hsc
mkdir -p "$game"
cp "$tool" "$game/hsc_tool"

# The name at each place of the table on disk, one a line.
names() {
    tr '\0' '\n' <"$hsc" | sed -n 'p;n'
}
# B: another program beside the game, entering a score into the same file.
enter() {
    "$game/hsc_tool" "$1" "$2" >/dev/null || fail "hsc_tool $1 $2 failed"
}

for close in Beenden TERM HUP; do
    rm -f "$hsc"
    start_game "$exe"
    dismiss_splash
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "$close: no start window"
    enter Bplayer 90
    case $close in
        Beenden) click_control "$start" ID_FORM1 Beenden ;;
        *) kill -"$close" "$GAME_PID" ;;
    esac
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "$close: exit code $GAME_CODE"
    names | grep -qx Bplayer || fail "$close: B's entry is gone: $(names | tr '\n' ,)"
    [ "$(tr -cd '\0' <"$hsc" | wc -c)" = 18 ] || fail "$close: not one whole table"
    echo "A closed by $close: B's entry kept"
done

# Three games at their start windows, entries made meanwhile, all ended at once.
rm -f "$hsc"
pids=()
for _ in 1 2 3; do
    # One copy for all three, as three starts of one installed game.
    (cd "$E2E_TMP/cwd" && exec "$game/kobalwig") &
    GAME_PID=$!
    dismiss_splash
    pids+=("$GAME_PID")
done
eventually test "$(find_window "Kobalwig \| der Tolpo-Shooter" | wc -l)" = 3 ||
    fail "not three start windows"
enter Erster 150
enter Zweiter 140
enter Dritter 130
kill -TERM "${pids[@]}"
for pid in "${pids[@]}"; do
    GAME_PID=$pid
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "three games: exit code $GAME_CODE"
done
[ "$(names | head -n 3 | tr '\n' ' ')" = "Erster Zweiter Dritter " ] ||
    fail "three games ended at once lost entries: $(names | tr '\n' ,)"
leftover=$(cd "$game" && ls -A | grep -v -x -e kobalwig -e hsc_tool -e kobalwig.hsc || true)
[ -z "$leftover" ] || fail "left $leftover"
echo "three games ended at once: every entry kept"
