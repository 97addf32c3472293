#!/usr/bin/env bash
# bench_present on private X servers of 1920 x 1080 and of 3840 x 2160, with the X
# server's own CPU per frame (it copies every presented pixel).
# Usage: bench/drawing.sh build/release/bench
. "$(dirname "$0")/../tests/e2e/lib.sh"
bench=$(realpath "$1")
for size in 1920x1080 3840x2160; do
    SCREEN_W=${size%x*} SCREEN_H=${size#*x} start_xvfb
    "$bench/bench_present" --server-pid="$XVFB_PID"
    stop_xvfb
done
