#!/usr/bin/env bash
# The parts of w/ stand in one order: core, system, media, app, window, platform. A part
# may include or declare the classes of the parts before it and its own, never of one
# after it. Each class has a header of its own name, so a forward declaration
# `class WForm;` belongs to the part whose folder holds WForm.h. Exits 1 and names each
# offending line. Inside the platform, the rooms of the display systems (x11, wayland)
# stand on the layer alone: they include and declare nothing of another platform room,
# which SDL's common part (sdl) may use.
# Usage: layer_order.sh DIR   (the C and C++ files under DIR that git does not ignore)
set -euo pipefail
# shellcheck source=source_files.sh
source "$(dirname "$0")/source_files.sh"
cd "$1"

parts=(core system media app window platform)
rank() {
    local i
    for i in "${!parts[@]}"; do
        [ "${parts[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

files=$(lint_source_files)
layer=$(grep -E '^w/' <<<"$files" || true)

# Where each class's header lies: "WForm window"; in the platform, its room too.
declare -A home room
while IFS= read -r file; do
    [ -n "$file" ] || continue
    case $file in
    w/*/*.h)
        part=${file#w/}
        part=${part%%/*}
        name=$(basename "$file" .h)
        home[$name]=$part ;;
    esac
    case $file in
    w/platform/*/*.h)
        place=${file#w/platform/}
        room[$(basename "$file" .h)]=${place%%/*} ;;
    esac
done <<<"$layer"

# A file of a display system's room that reaches another room of the platform.
check_room() {
    local file=$1 own line text target name
    own=${file#w/platform/}
    own=${own%%/*}
    while IFS=: read -r line text; do
        [ -n "$line" ] || continue
        target=$(sed -E 's/.*[<"]w\/platform\/([^">]*).*/\1/' <<<"$text")
        case $target in
        "$own"/*) ;;
        *) echo "$file:$line: the $own room includes w/platform/$target"; found=1 ;;
        esac
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]w/platform/' "$file" || true)
    while IFS=: read -r line text; do
        [ -n "$line" ] || continue
        name=$(sed -E 's/^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z0-9_]+);.*/\2/' <<<"$text")
        target=${room[$name]:-}
        if [ -n "$target" ] && [ "$target" != "$own" ]; then
            echo "$file:$line: the $own room declares $name of the $target room"
            found=1
        fi
    done < <(grep -nE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z0-9_]+;' "$file" || true)
}

found=0
while IFS= read -r file; do
    [ -n "$file" ] || continue
    part=${file#w/}
    part=${part%%/*}
    own=$(rank "$part")
    [ "$own" -ge 0 ] || { echo "$file: w/$part is not a part of the layer"; found=1; continue; }
    while IFS=: read -r line text; do
        [ -n "$line" ] || continue
        target=$(sed -E 's/.*[<"]w\/([a-z]+)\/.*/\1/' <<<"$text")
        if [ "$(rank "$target")" -gt "$own" ]; then
            echo "$file:$line: w/$part includes w/$target: $text"
            found=1
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]w/[a-z]+/' "$file" || true)
    while IFS=: read -r line text; do
        [ -n "$line" ] || continue
        name=$(sed -E 's/^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z0-9_]+);.*/\2/' <<<"$text")
        target=${home[$name]:-}
        if [ -n "$target" ] && [ "$(rank "$target")" -gt "$own" ]; then
            echo "$file:$line: w/$part declares $name of w/$target"
            found=1
        fi
    done < <(grep -nE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z0-9_]+;' "$file" || true)
    case $file in
    w/platform/x11/* | w/platform/wayland/*) check_room "$file" ;;
    esac
done <<<"$layer"

if [ "$found" -ne 0 ]; then
    echo "the parts of w/ stand in the order ${parts[*]}; each uses only those before it;" \
        "the x11 and wayland rooms of the platform use no other room"
    exit 1
fi
echo "the parts of w/ use only the parts before them"
