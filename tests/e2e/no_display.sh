#!/usr/bin/env bash
# Without a display to open, the game says so in one line on standard error and ends at
# once with the exit code of a start window that cannot be created (-1), writing no file.
# At once: within the time the same executable takes to answer --version, which opens no
# display, three times over and half a second more. A loaded machine slows both alike; a
# game that waits or tries again for a display does not keep to it.
. "$(dirname "$0")/lib.sh"
exe=$1
mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd" "$E2E_TMP/runtime"
cp "$exe" "$E2E_TMP/game/kobalwig"
# No Wayland socket either, whatever the desktop running the tests has.
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
unset WAYLAND_DISPLAY

# quickest EXPECTED_CODE [ENV-ARG...] [-- ARG...]: the milliseconds of the quickest of
# three runs (a loaded machine can hold any one back), each ending with that code under
# the watchdog.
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
        (cd "$E2E_TMP/cwd" && exec env "${environment[@]}" timeout "$PATIENCE" \
            "$E2E_TMP/game/kobalwig" "${arguments[@]}") \
            >"$E2E_TMP/out" 2>"$E2E_TMP/err" || code=$?
        end=$(date +%s%N)
        [ "$code" = "$expected" ] || fail "${environment[*]} ${arguments[*]}: exit code $code, not $expected"
        ms=$(((end - start) / 1000000))
        [ -n "$best" ] && [ "$best" -le "$ms" ] || best=$ms
    done
    echo "$best"
}
version_ms=$(quickest 0 -u DISPLAY -- --version)
bound_ms=$((3 * version_ms + 500))

check() {
    local what=$1 ms
    shift
    ms=$(quickest 255 "$@")
    [ "$ms" -le "$bound_ms" ] || fail "$what: took $ms ms, over $bound_ms ms (--version: $version_ms ms)"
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
echo "each within $bound_ms ms (--version: $version_ms ms)"
