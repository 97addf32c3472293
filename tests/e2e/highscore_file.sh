#!/usr/bin/env bash
# The high-score file beside the executable: started beside a prepared file and closed,
# the game writes it back as loading and saving give it, byte for byte; started without
# one, it leaves the default table's file behind.
. "$(dirname "$0")/lib.sh"
exe=$1
start_xvfb

defaults="$E2E_TMP/defaults.hsc"
printf '%s\0' "glumm optimuffke" "100 punkte" "tilla wumm" "95 punkte" "ferko lamm" "90 punkte" \
    "rubi kess" "85 punkte" "uffo pi-mahl" "80 punkte" "gnarz vom berg" "75 punkte" \
    "kleckerbolz" "70 punkte" "lumenBoy" "65 punkte" "flinke feder" "60 punkte" >"$defaults"

run_and_close() {
    start_game "$exe"
    dismiss_splash
    wait_window "Kobalwig | der Tolpo-Shooter" >/dev/null || fail "no start window"
    kill -TERM "$GAME_PID"
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE"
}

mkdir -p "$E2E_TMP/game"
rm -f "$E2E_TMP/game/kobalwig.hsc"
run_and_close
cmp "$E2E_TMP/game/kobalwig.hsc" "$defaults" || fail "without a file the defaults were not written"
[ ! -e "$E2E_TMP/cwd/kobalwig.hsc" ] || fail "a file was written in the working directory"

# A table with umlauts, an empty name, a score text that is no number, and bytes after
# the last string, which loading ignores and saving drops.
prepared="$E2E_TMP/prepared.hsc"
printf '%s\0' $'M\xfcller \xdf' "150 punkte " "" "95 punkte" "abc" "viel" >"$prepared"
for p in 4 5 6 7 8 9; do printf '%s\0' "n$p" "$((100 - p)) punkte" >>"$prepared"; done
printf 'trailing junk' >>"$prepared"
expected="$E2E_TMP/expected.hsc"
head -c "$(($(stat -c %s "$prepared") - 13))" "$prepared" >"$expected"
cp "$prepared" "$E2E_TMP/game/kobalwig.hsc"
run_and_close
cmp "$E2E_TMP/game/kobalwig.hsc" "$expected" || fail "the prepared file was not written back as loaded"

# However much follows the table, 2 MiB here, it is not read: the table loads whole.
head -c "$(stat -c %s "$expected")" "$prepared" >"$E2E_TMP/game/kobalwig.hsc"
head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' 'x' >>"$E2E_TMP/game/kobalwig.hsc"
run_and_close
cmp "$E2E_TMP/game/kobalwig.hsc" "$expected" || fail "the table before 2 MiB was not written back as loaded"
echo "defaults written without a file; a prepared file written back byte for byte, also before 2 MiB"
