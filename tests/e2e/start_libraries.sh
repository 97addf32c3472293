#!/usr/bin/env bash
# What the start loads: with the splash on the screen the game holds no GIO, GObject,
# libmount or SELinux, which only a link opened later needs.
. "$(dirname "$0")/lib.sh"
exe=$1
start_xvfb
start_game "$exe"
wait_splash >/dev/null || fail "no splash"
loaded=$(awk '{print $6}' "/proc/$GAME_PID/maps" | grep -oE '(libgio|libgobject|libmount|libselinux)[^/]*\.so[^/]*$' | sort -u | tr '\n' ' ') || true
[ -z "$loaded" ] || fail "the splash is up with $loaded loaded"
echo "the splash is up without GIO and what it brings"
