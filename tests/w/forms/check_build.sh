#!/usr/bin/env bash
# Compiles one form check and holds it to what its name promises: a planted_* check
# must fail to build, with every text of its "// expect:" lines in the compiler's
# output; an allowed_* check must build cleanly.
# Usage: check_build.sh COMPILER SOURCE_DIR CHECK.cpp
set -uo pipefail
compiler=$1
source_dir=$2
check=$3
output=$(LC_ALL=C "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I"$source_dir" "$check" 2>&1)
status=$?
fail() {
    echo "$output"
    echo "check_build.sh: $(basename "$check"): $*" >&2
    exit 1
}
case $(basename "$check") in
allowed_*)
    [ "$status" -eq 0 ] || fail "does not build"
    ;;
planted_*)
    [ "$status" -ne 0 ] || fail "builds, but must not"
    expected=$(sed -n 's|^// expect: ||p' "$check")
    [ -n "$expected" ] || fail "says nothing it expects"
    while IFS= read -r text; do
        grep -qF -- "$text" <<<"$output" || fail "fails, but without: $text"
    done <<<"$expected"
    ;;
*) fail "is neither allowed_* nor planted_*" ;;
esac
echo "$(basename "$check"): as expected"
