#!/usr/bin/env bash
# --help and --version answer on standard output without a display, as command-line
# programs do; any other argument is ignored. Usage: arguments.sh EXE VERSION
. "$(dirname "$0")/lib.sh"
exe=$1
version=$2
mkdir -p "$E2E_TMP/game" "$E2E_TMP/cwd" "$E2E_TMP/runtime"
cp "$exe" "$E2E_TMP/game/kobalwig"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
unset WAYLAND_DISPLAY

# run EXPECTED_CODE ARG...: with no display to open, so that an answer cannot need one.
run() {
    local expected=$1 code=0
    shift
    (cd "$E2E_TMP/cwd" && exec env -u DISPLAY timeout 5 "$E2E_TMP/game/kobalwig" "$@") \
        >"$E2E_TMP/out" 2>"$E2E_TMP/err" || code=$?
    [ "$code" = "$expected" ] || fail "$*: exit code $code, not $expected ($(cat "$E2E_TMP/err"))"
    [ -z "$(ls -A "$E2E_TMP/cwd")" ] || fail "$*: wrote into the working directory"
    [ "$(ls -A "$E2E_TMP/game")" = kobalwig ] || fail "$*: wrote beside the executable"
}

run 0 --help
head -n1 "$E2E_TMP/out" | grep -qx 'Usage: kobalwig \[--help | --version\]' ||
    fail "--help: $(cat "$E2E_TMP/out")"
[ ! -s "$E2E_TMP/err" ] || fail "--help wrote to standard error: $(cat "$E2E_TMP/err")"

run 0 --version
[ "$(cat "$E2E_TMP/out")" = "kobalwig $version" ] || fail "--version: $(cat "$E2E_TMP/out")"
[ ! -s "$E2E_TMP/err" ] || fail "--version wrote to standard error: $(cat "$E2E_TMP/err")"

# An answer that cannot be written is not a success.
code=0
env -u DISPLAY "$E2E_TMP/game/kobalwig" --version >/dev/full 2>"$E2E_TMP/err" || code=$?
[ "$code" = 1 ] || fail "--version into a full device: exit code $code, not 1"
grep -q 'standard output' "$E2E_TMP/err" || fail "--version into a full device: $(cat "$E2E_TMP/err")"

# Anything else is ignored: the game starts, and here finds no display.
run 255 --fast -h
grep -q 'display' "$E2E_TMP/err" || fail "an ignored argument: $(cat "$E2E_TMP/err")"
[ ! -s "$E2E_TMP/out" ] || fail "an ignored argument printed: $(cat "$E2E_TMP/out")"
echo "--help, --version and ignored arguments answered"
