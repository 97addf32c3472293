#!/usr/bin/env bash
# Every parameterised GoogleTest case is listed by a name or a PrintTo of its own: without
# one GoogleTest prints the case's raw bytes, or the address of a text in it, which read
# as noise and differ from build to build (CTest names such cases by what is printed).
# Usage: test_names.sh TEST_EXECUTABLE...
set -uo pipefail
[ $# -gt 0 ] || { echo "test_names.sh: no test executables" >&2; exit 2; }
found=0
for exe in "$@"; do
    list=$("$exe" --gtest_list_tests) || { echo "test_names.sh: $exe cannot list its tests" >&2; exit 2; }
    # The suite above each case, then the cases printed as bytes or with an address.
    raw=$(awk '/^[^ ]/ {suite = $1} /^ / {print suite "\t" $0}' <<<"$list" |
        grep -E '# GetParam\(\) = ([0-9]+-byte object|.*0x[0-9a-f]{12})' | cut -f1 | sort -u)
    [ -z "$raw" ] || { echo "$(basename "$exe"): cases printed as bytes or addresses in" $raw; found=1; }
done
[ "$found" = 0 ] || exit 1
echo "$# test executables, every parameterised case printed readably"
