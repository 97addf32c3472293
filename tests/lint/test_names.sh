#!/usr/bin/env bash
# Every parameterised GoogleTest case is listed by a name or a PrintTo of its own: without
# one GoogleTest prints the case's raw bytes, pointers included, which read as noise and
# differ from build to build. Usage: test_names.sh TEST_EXECUTABLE...
set -uo pipefail
[ $# -gt 0 ] || { echo "test_names.sh: no test executables" >&2; exit 2; }
found=0
for exe in "$@"; do
    list=$("$exe" --gtest_list_tests) || { echo "test_names.sh: $exe cannot list its tests" >&2; exit 2; }
    raw=$(awk '/^[^ ]/ {suite = $1} /# GetParam\(\) = [0-9]+-byte object/ {print suite}' <<<"$list" | sort -u)
    [ -z "$raw" ] || { echo "$(basename "$exe"): cases printed as bytes in" $raw; found=1; }
done
[ "$found" = 0 ] || exit 1
echo "$# test executables, every parameterised case printed readably"
