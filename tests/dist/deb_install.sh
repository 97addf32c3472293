#!/usr/bin/env bash
# The Debian package as a player gets it: installed with apt, started from its menu
# entry's command by an ordinary user under a private X server, closed, and removed
# again. The high-score file must be in that user's data folder, and nothing of the
# package may be left anywhere else. Needs root (apt, a scratch user); leaves the machine
# as it found it, on failure too. Usage: deb_install.sh DEB XCLOSE
. "$(dirname "$0")/../e2e/lib.sh"
skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" = 0 ] || skip "needs root to install packages and make a user"
command -v apt-get >/dev/null && command -v dpkg-query >/dev/null || skip "no apt"
for tool in Xvfb xdotool xprop setpriv useradd; do
    command -v "$tool" >/dev/null || skip "no $tool"
done

deb=$(realpath "$1")
xclose=$2

# One package test on the machine at a time: others may run the same test meanwhile.
exec 9>/var/lock/kobalwig-deb-install.lock
flock -w 900 9 || fail "another package test holds the lock"
dpkg-query -W -f='${Status}' kobalwig 2>/dev/null | grep -q 'ok installed' &&
    skip "kobalwig is installed on this machine already; not touching it"

work=$(mktemp -d /tmp/kobalwig-deb-XXXXXX)
chmod 755 "$work"
player=kbw-e2e-$$
home=$work/home
data=$home/.local/share/kobalwig
installed=0
brought=
made_user=0

apt_quiet() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@" >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; return 1; }
}
packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" {print $2}' | sort
}
# The package goes, and with it whatever apt brought in for it.
remove_package() {
    installed=0
    # shellcheck disable=SC2086
    apt_quiet purge kobalwig $brought
}
# The game and the X server first (the toolkit's cleanup), then the package and the user.
package_cleanup() {
    cleanup
    set +e
    [ "$installed" = 1 ] && remove_package
    [ "$made_user" = 1 ] && userdel "$player" 2>/dev/null
    rm -rf "$work"
}
trap package_cleanup EXIT

# Files named after the game where a package or a program may leave them.
game_files() {
    find /usr /etc /var /opt "$home" -xdev -iname '*kobalwig*' -not -path "$data" \
        -not -path "$data/*" 2>/dev/null | sort
}

useradd --no-create-home --home-dir "$home" --shell /usr/sbin/nologin "$player"
made_user=1
mkdir "$home"
chown "$player:" "$home"
files_before=$(game_files)

packages_before=$(packages)
installed=1
apt_quiet install --no-install-recommends "$deb" || fail "apt could not install $deb"
brought=$(comm -13 <(echo "$packages_before") <(packages) | grep -vx kobalwig || true)
package_files=$(dpkg -L kobalwig)
[ -x /usr/games/kobalwig ] || fail "no /usr/games/kobalwig"
desktop=/usr/share/applications/kobalwig.desktop
command=$(sed -n 's/^Exec=//p' "$desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

# With -noreset: the server would reset when the player's game, its last client, leaves,
# and refuse the connections of the root run that comes next.
start_xvfb
display=$DISPLAY

# The menu's command, as the player, in a session's plain environment.
(cd "$home" && exec setpriv --reuid="$(id -u "$player")" --regid="$(id -g "$player")" --init-groups \
    env -i HOME="$home" USER="$player" DISPLAY="$display" SDL_AUDIODRIVER=dummy \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games $command) &
GAME_PID=$!

# A splash may come first; a click takes it away.
start="Kobalwig | der Tolpo-Shooter"
first=$(wait_splash) || fail "no window of the game"
if [ "$(xdotool getwindowname "$first")" != "$start" ]; then
    click_middle "$first"
fi
win=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
[ "$class" = "$wm_class" ] || fail "window class $class, the menu entry expects $wm_class"
"$xclose" "$start" || fail "could not ask the start window to close"
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE"

[ -f "$data/kobalwig.hsc" ] || fail "no high-score file in $data"
[ "$(stat -c %U "$data/kobalwig.hsc")" = "$player" ] || fail "the file is not the player's"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data has mode $(stat -c %a "$data"), not 700"
# The default table: 18 NUL-terminated strings, "flinke feder" and "60 punkte" last.
[ "$(tr -cd '\0' <"$data/kobalwig.hsc" | wc -c)" = 18 ] || fail "not 18 strings in the file"
tail -c 23 "$data/kobalwig.hsc" | tr '\0' '|' | grep -qx 'flinke feder|60 punkte|' ||
    fail "the file does not hold the default table"

# The game writes nothing in the player's home but its data folder.
others=$(find "$home" -mindepth 1 -not -path "$home/.local" -not -path "$home/.local/share" \
         -not -path "$data" -not -path "$data/*")
[ -z "$others" ] || fail "the game wrote $others"

# Root, who may write into /usr/games, runs the installed game too: its table goes to
# root's data folder, and nothing is written under /usr.
roothome=$work/root-home
mkdir -m 700 "$roothome"
marker=$work/before-root
touch "$marker"
(cd "$roothome" && exec env -i HOME="$roothome" USER=root DISPLAY="$display" SDL_AUDIODRIVER=dummy \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games $command) &
GAME_PID=$!
first=$(wait_splash) || fail "root: no window of the game"
if [ "$(xdotool getwindowname "$first")" != "$start" ]; then
    click_middle "$first"
fi
wait_window "Kobalwig \| der Tolpo-Shooter" >/dev/null || fail "root: no start window"
"$xclose" "$start" || fail "root: could not ask the start window to close"
wait_game
[ "$GAME_CODE" = 0 ] || fail "root: exit code $GAME_CODE"
[ -f "$roothome/.local/share/kobalwig/kobalwig.hsc" ] || fail "root: no table in root's data folder"
written=$(find /usr -xdev -newer "$marker" \( -iname '*kobalwig*' -o -path '/usr/games/*' \) 2>/dev/null)
[ -z "$written" ] || fail "root's game wrote under /usr: $written"

remove_package || fail "apt could not remove kobalwig"
while read -r path; do
    [ -d "$path" ] || [ ! -e "$path" ] || fail "$path is still there"
done <<<"$package_files"
left=$(comm -13 <(echo "$files_before") <(game_files))
[ -z "$left" ] || fail "left behind: $left"
[ -f "$data/kobalwig.hsc" ] || fail "removing the package took the player's scores"
echo "installed, started by $player and by root, closed with exit code 0, scores in $data and root's data folder, nothing under /usr, removed cleanly"
