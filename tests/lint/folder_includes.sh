#!/usr/bin/env bash
# The folders depend one way: app/ sits on top of the program folders, which stand on
# w/; settings/, highscore/, game/ and assets/ never include app/, and w/ includes no
# program folder. Exits 1 and names each offending line.
# Usage: folder_includes.sh DIR   (the C and C++ files under DIR that git does not ignore)
set -euo pipefail
# shellcheck source=source_files.sh
source "$(dirname "$0")/source_files.sh"
cd "$1"

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
app="${include}app/"
program="${include}(app|settings|highscore|game|assets)/"

files=$(lint_source_files)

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
