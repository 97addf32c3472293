#!/usr/bin/env bash
# Two users and one table in a shared folder. The other user's symbolic link named
# kobalwig.hsc (to a file in the player's 0700 home, or to /proc/self/environ) is left
# alone by the player's game, in a sticky and in a non-sticky folder: nothing it leads
# to lands in a file that others can read. The player's own link is written through and
# still leads to the updated table. A table owned by root with mode 0444 is left as it
# is. Nothing the other user puts where older games kept their lock file stops the
# player's saves. Needs root to make two scratch users; skipped otherwise.
#   two_users.sh HSC_TOOL
set -euo pipefail
skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ "$(id -u)" = 0 ] || skip "needs root to make scratch users"
for tool in useradd userdel setpriv; do
    command -v "$tool" >/dev/null || skip "no $tool"
done
tool=$(realpath "$1")

work=$(mktemp -d /tmp/kobalwig-users-XXXXXX)
chmod 755 "$work"
player=kbw-p-$$
other=kbw-o-$$
made=()
cleanup() {
    set +e
    for user in "${made[@]}"; do userdel "$user" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
for user in "$player" "$other"; do
    useradd --no-create-home --home-dir "$work/home-$user" --shell /usr/sbin/nologin "$user"
    made+=("$user")
    mkdir -m 700 "$work/home-$user"
    chown "$user:$user" "$work/home-$user"
done

# Runs a command as user, with only that user's groups.
as() {
    local user=$1
    shift
    setpriv --reuid="$user" --regid="$user" --init-groups env HOME="$work/home-$user" "$@"
}

secret="geheim-$$-notiz"
note=$work/home-$player/note.txt
printf '%s\n' "$secret" >"$note"
chown "$player:$player" "$note"
chmod 644 "$note"

# A shared folder with the game in it, as both users see it.
shared_folder() {
    local folder=$1 mode=$2
    rm -rf "$folder"
    mkdir "$folder"
    chmod "$mode" "$folder"
    cp "$tool" "$folder/kobalwig"
    chmod 755 "$folder/kobalwig"
}

# The player plays and enters a score; the game prints the table it then holds.
play() {
    as "$player" env KOBALWIG_SECRET="$secret" "$1/kobalwig" neu 500 >"$work/out" 2>&1 ||
        fail "the game failed: $(cat "$work/out")"
}

# Nothing in folder, read as the other user can, holds the secret.
nothing_leaked() {
    local folder=$1 what=$2 file
    for file in "$folder"/* "$folder"/.[!.]*; do
        [ -e "$file" ] && [ ! -L "$file" ] || continue
        if as "$other" cat "$file" 2>/dev/null | grep -q "$secret"; then
            fail "$what: $(basename "$file") holds the secret for others to read"
        fi
    done
}

for mode in 0777 1777; do
    for target in "$note" /proc/self/environ; do
        what="the other user's link to $target in a $mode folder"
        folder=$work/shared
        shared_folder "$folder" "$mode"
        as "$other" ln -s "$target" "$folder/kobalwig.hsc"
        before=$(cat "$note")
        play "$folder"
        [ -L "$folder/kobalwig.hsc" ] && [ "$(readlink "$folder/kobalwig.hsc")" = "$target" ] ||
            fail "$what: the link was replaced"
        [ "$(stat -c %U "$folder/kobalwig.hsc")" = "$other" ] || fail "$what: the link changed hands"
        [ "$(cat "$note")" = "$before" ] || fail "$what: the note was changed"
        grep -q "$secret" "$work/out" && fail "$what: the game read what the link leads to"
        nothing_leaked "$folder" "$what"
        leftover=$(find "$folder" -mindepth 1 -not -name kobalwig -not -name kobalwig.hsc)
        [ -z "$leftover" ] || fail "$what: left $leftover"
        echo "ok: $what is left alone"
    done
done

# The player's own link, into a folder of the player's own: the table there is
# replaced, and the link still leads to it.
for mode in 0777 1777; do
    what="the player's own link in a $mode folder"
    folder=$work/shared
    shared_folder "$folder" "$mode"
    keep=$work/home-$player/scores
    rm -rf "$keep"
    as "$player" mkdir -m 700 "$keep"
    as "$player" ln -s "$keep/kobalwig.hsc" "$folder/kobalwig.hsc"
    play "$folder"
    [ -L "$folder/kobalwig.hsc" ] && [ "$(readlink "$folder/kobalwig.hsc")" = "$keep/kobalwig.hsc" ] ||
        fail "$what: the link was replaced"
    [ -f "$keep/kobalwig.hsc" ] && [ ! -L "$keep/kobalwig.hsc" ] || fail "$what: no table behind the link"
    head -c 4 "$keep/kobalwig.hsc" | cmp -s - <(printf 'neu\0') || fail "$what: the entry is not in the table"
    as "$player" "$folder/kobalwig" >"$work/out" 2>&1
    head -n 1 "$work/out" | grep -q '^||| neu |||' || fail "$what: the next game does not read it"
    [ "$(find "$keep" -mindepth 1 -name 'kobalwig.hsc.tmp-*')" = "" ] || fail "$what: a temporary file was left"
    echo "ok: $what is written through"
done

# Root's table, mode 0444, in a folder the player may write: the player's game leaves
# it as it is.
folder=$work/shared
shared_folder "$folder" 0777
printf 'root\0001000 punkte\0' >"$folder/kobalwig.hsc"
chmod 444 "$folder/kobalwig.hsc"
cp -p "$folder/kobalwig.hsc" "$work/root-table"
play "$folder"
cmp -s "$folder/kobalwig.hsc" "$work/root-table" || fail "the 0444 table was changed"
[ "$(stat -c '%U %a' "$folder/kobalwig.hsc")" = "root 444" ] ||
    fail "the 0444 table is now $(stat -c '%U %a' "$folder/kobalwig.hsc")"
[ "$(find "$folder" -name 'kobalwig.hsc.tmp-*')" = "" ] || fail "a temporary file was left beside the 0444 table"
echo "ok: root's 0444 table is left as it is"

# Whatever the other user puts where older games kept their lock file, in a folder both
# may write, the player's saves go on: the game takes its turn by the folder.
for kind in directory FIFO link "0600 file"; do
    what="the other user's $kind at kobalwig.hsc.lock"
    folder=$work/shared
    shared_folder "$folder" 1777
    lock=$folder/kobalwig.hsc.lock
    case $kind in
        directory) as "$other" mkdir "$lock" ;;
        FIFO) as "$other" mkfifo "$lock" ;;
        link) as "$other" ln -s "$work/home-$other/nowhere" "$lock" ;;
        "0600 file") as "$other" sh -c 'umask 077 && : >"$1"' sh "$lock" ;;
    esac
    before=$(stat -c '%F %U %a %i' "$lock")
    play "$folder"
    head -c 4 "$folder/kobalwig.hsc" | cmp -s - <(printf 'neu\0') || fail "$what: the entry was not saved"
    [ "$(stat -c '%F %U %a %i' "$lock")" = "$before" ] || fail "$what: it was changed"
    echo "ok: $what does not stop the saves"
done
