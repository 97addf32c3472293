#!/usr/bin/env bash
# No name of ours is reserved to the implementation, except the generated form bases.
# Usage: reserved_names.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
cd "$src"
files=$(git ls-files '*.cpp' | grep -E '^(app|game|settings|highscore|assets|w)/' || true)
[ -n "$files" ] || exit 0
echo "$files" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
    --header-filter='/(app|game|settings|highscore|assets|w)/[^/]*(/[^/]*)?\.h$' 2>&1 |
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated' | tee "$build/reserved-names.log" |
    grep -q -E 'error:|warning:' && { cat "$build/reserved-names.log"; exit 1; }
echo "no reserved names"
