#!/usr/bin/env bash
# Without a display to open, the game says so in one line on standard error and ends
# with the exit code of a start window that cannot be created (-1), writing no file. A
# game that waits for a display runs into the watchdog, which is generous for a loaded
# machine (the sanitizers' build took over 2 s there); how long each took is printed,
# not held to a time, as the benchmarks measure speed.
. "$(dirname "$0")/lib.sh"
exe=$1
mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd" "$E2E_TMP/runtime"
cp "$exe" "$E2E_TMP/game/kobalwig"
# No Wayland socket either, whatever the desktop running the tests has.
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
unset WAYLAND_DISPLAY

# quickest EXPECTED_CODE [ENV-ARG...] [-- ARG...]: the milliseconds of the quickest of
# three runs, each ending with that code within the watchdog's WATCHDOG_S seconds.
quickest() {
    local expected=$1 code start end ms best= environment=() arguments=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ $# -eq 0 ] || { shift; arguments=("$@"); }
    for _ in 1 2 3; do
        code=0
        start=$(date +%s%N)
        (cd "$E2E_TMP/cwd" && exec env "${environment[@]}" timeout "$WATCHDOG_S" \
            "$E2E_TMP/game/kobalwig" "${arguments[@]}") \
            >"$E2E_TMP/out" 2>"$E2E_TMP/err" || code=$?
        end=$(date +%s%N)
        [ "$code" = "$expected" ] || fail "${environment[*]} ${arguments[*]}: exit code $code, not $expected"
        ms=$(((end - start) / 1000000))
        [ -n "$best" ] && [ "$best" -le "$ms" ] || best=$ms
    done
    echo "$best"
}
WATCHDOG_S=30
version_ms=$(quickest 0 -u DISPLAY -- --version)

check() {
    local what=$1 ms
    shift
    ms=$(quickest 255 "$@")
    [ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "$what: stderr is not one line: $(cat "$E2E_TMP/err")"
    grep -q 'display' "$E2E_TMP/err" || fail "$what: stderr does not name the display: $(cat "$E2E_TMP/err")"
    [ ! -s "$E2E_TMP/out" ] || fail "$what: wrote to standard output"
    [ -z "$(ls -A "$E2E_TMP/cwd")" ] || fail "$what: wrote into the working directory"
    [ "$(ls -A "$E2E_TMP/game")" = kobalwig ] || fail "$what: wrote beside the executable"
    echo "$what, $ms ms: $(cat "$E2E_TMP/err")"
}

check "DISPLAY unset" -u DISPLAY
check "DISPLAY=:999" DISPLAY=:999
# A driver named in the environment does not bring SDL's offscreen one back.
check "SDL_VIDEODRIVER=offscreen" -u DISPLAY SDL_VIDEODRIVER=offscreen
echo "--version: $version_ms ms"
