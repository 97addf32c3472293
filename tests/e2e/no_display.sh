#!/usr/bin/env bash
# Without a display to open, the game says so in one line on standard error and ends at
# once with the exit code of a start window that cannot be created (-1), writing no file.
. "$(dirname "$0")/lib.sh"
exe=$1
mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd" "$E2E_TMP/runtime"
cp "$exe" "$E2E_TMP/game/kobalwig"
# No Wayland socket either, whatever the desktop running the tests has.
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
unset WAYLAND_DISPLAY

check() {
    local what=$1
    shift
    local code start end ms
    # A loaded machine can hold any one run back: the quickest of three counts.
    for _ in 1 2 3; do
        code=0
        start=$(date +%s%N)
        (cd "$E2E_TMP/cwd" && exec env "$@" timeout 5 "$E2E_TMP/game/kobalwig") \
            >"$E2E_TMP/out" 2>"$E2E_TMP/err" || code=$?
        end=$(date +%s%N)
        [ "$code" = 255 ] || fail "$what: exit code $code, not 255"
        ms=$(((end - start) / 1000000))
        [ "$ms" -lt 1000 ] && break
    done
    [ "$ms" -lt 1000 ] || fail "$what: took $ms ms"
    [ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "$what: stderr is not one line: $(cat "$E2E_TMP/err")"
    grep -q 'display' "$E2E_TMP/err" || fail "$what: stderr does not name the display: $(cat "$E2E_TMP/err")"
    [ ! -s "$E2E_TMP/out" ] || fail "$what: wrote to standard output"
    [ -z "$(ls -A "$E2E_TMP/cwd")" ] || fail "$what: wrote into the working directory"
    [ "$(ls -A "$E2E_TMP/game")" = kobalwig ] || fail "$what: wrote beside the executable"
    echo "$what: $(cat "$E2E_TMP/err")"
}

check "DISPLAY unset" -u DISPLAY
check "DISPLAY=:999" DISPLAY=:999
# A driver named in the environment does not bring SDL's offscreen one back.
check "SDL_VIDEODRIVER=offscreen" -u DISPLAY SDL_VIDEODRIVER=offscreen
