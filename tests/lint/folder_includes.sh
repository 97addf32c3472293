#!/usr/bin/env bash
# The folders depend one way: app/ sits on top of the program folders, which stand on
# w/; settings/, highscore/, game/ and assets/ never include app/, and w/ includes no
# program folder. Exits 1 and names each offending line.
# Usage: folder_includes.sh DIR   (the C and C++ files under DIR that git does not ignore)
set -euo pipefail
cd "$1"

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
app="${include}app/"
program="${include}(app|settings|highscore|game|assets)/"

# The lint's own planted faults are checked by their own test, not as part of the tree.
files=$(git ls-files --cached --others --exclude-standard -- \
    '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' '*.inc' ':!:tests/lint/fixtures')
if [ -z "$files" ]; then
    echo "folder_includes.sh: no C or C++ files under $1" >&2
    exit 2
fi

found=0
while IFS= read -r file; do
    case $file in
    settings/* | highscore/* | game/* | assets/*)
        if grep -nHE "$app" "$file"; then found=1; fi ;;
    w/*)
        if grep -nHE "$program" "$file"; then found=1; fi ;;
    esac
done <<<"$files"

if [ "$found" -ne 0 ]; then
    echo "settings/, highscore/, game/ and assets/ include no app/ header; w/ no program header"
    exit 1
fi
echo "every include goes down the folders"
