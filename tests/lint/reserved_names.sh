#!/usr/bin/env bash
# No name of ours is reserved to the implementation, except the generated form bases
# that .clang-tidy allows by name. Exits 1 and prints clang-tidy's findings.
# Usage: reserved_names.sh DIR BUILD_DIR   (the program's and the layer's sources under DIR)
set -euo pipefail
build=$(cd "$2" && pwd)
cd "$1"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# In the repository the program's and the layer's folders are checked; elsewhere (the
# lint's planted faults) every C++ source. Headers are checked in every folder, however
# deep (the platform's lie three down).
folders='app|game|settings|highscore|assets|w'
files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' ':!:tests/lint/fixtures')
if [ "$(git rev-parse --show-toplevel)" = "$(pwd -P)" ]; then
    files=$(grep -E "^($folders)/" <<<"$files" || true)
fi
if [ -z "$files" ]; then
    echo "reserved_names.sh: no sources under $1" >&2
    exit 2
fi

# clang-tidy exits non-zero on a finding (warnings are errors) and on a file it cannot
# parse; either fails the lint, and so does a finding that somehow left the status 0.
status=0
xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
    --header-filter="/($folders)/.*\.h\$" <<<"$files" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q -E 'error:|warning:' "$log"; then
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated' "$log" || true
    echo "names reserved to the implementation (clang-tidy exited with $status)"
    exit 1
fi
echo "no reserved names"
