#!/usr/bin/env bash
# bench_present on private X servers of 1920 x 1080 and of 3840 x 2160, with the X
# server's own CPU per frame (it copies every presented pixel).
# Usage: bench/drawing.sh build/release/bench
set -euo pipefail
bench=$(realpath "$1")
tmp=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
for size in 1920x1080 3840x2160; do
    rm -f "$tmp/displayfd"
    exec 3<> "$tmp/displayfd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 250); do
        [ -s "$tmp/displayfd" ] && break
        sleep 0.02
    done
    [ -s "$tmp/displayfd" ] || { echo "drawing.sh: Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(head -n1 "$tmp/displayfd")" SDL_AUDIODRIVER=dummy \
        "$bench/bench_present" --server-pid="$xvfb"
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=
done
