#!/usr/bin/env bash
# Every C++ file of ours is formatted as .clang-format says. Usage: format.sh DIR
set -euo pipefail
cd "$1"
# The lints' planted faults are checked by their own tests, not as part of the tree.
files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' ':!:tests/lint/fixtures')
if [ -z "$files" ]; then
    echo "format.sh: no C++ files under $1" >&2
    exit 2
fi
status=0
xargs clang-format --dry-run --Werror <<<"$files" || status=$?
if [ "$status" -ne 0 ]; then
    echo "not formatted as .clang-format says"
    exit 1
fi
echo "all formatted"
