#!/usr/bin/env bash
# The game starts no session bus of its own and waits for none. With dbus-launch at hand
# (as a desktop without a running bus has it) and no bus, a game from the splash to the
# field and back leaves nothing in the home folder and no process behind; before, the
# libraries' start of a bus wrote ~/.dbus and left dbus-launch and dbus-daemon running.
# With a bus that accepts and never answers, the game still shows its windows and plays,
# where it used to wait for the bus for good. A browser it starts gets that bus back.
# Usage: session_bus.sh EXE XMUTE
. "$(dirname "$0")/lib.sh"
exe=$1
xmute=$2
command -v dbus-launch >/dev/null || fail "dbus-launch is missing (scripts/setup installs dbus-x11)"

# play_to_field ENV-ARG...: the game started with those, through the splash to the field
# and back to the start window, then ended by SIGTERM with 0.
play_to_field() {
    local start
    start_game "$exe" "$@"
    dismiss_splash
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "$what: no start window"
    click_control "$start" ID_FORM1 Start
    wait_other_window "$start" >/dev/null || fail "$what: no field"
    xdotool key Escape
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "$what: no start window after Escape"
    kill -TERM "$GAME_PID"
    wait_game
    [ "$GAME_CODE" = 0 ] || fail "$what: exit code $GAME_CODE"
}

# started_with_home HOME: the ids of the processes whose environment has that home.
started_with_home() {
    grep -lsxF "HOME=$1" --null-data /proc/[0-9]*/environ | cut -d/ -f3 || true
}

start_xvfb
home="$E2E_TMP/home"
mkdir -p "$home"
what="no bus"
play_to_field -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR HOME="$home"
left=$(find "$home" -mindepth 1)
[ -z "$left" ] || fail "$what: the game wrote into the home folder: $left"
left=$(started_with_home "$home")
[ -z "$left" ] || fail "$what: processes left behind: $(ps -o pid=,args= -p "${left//$'\n'/,}")"

what="a mute bus"
spawn MUTE_PID "$xmute" "$E2E_TMP/bus.state" "$E2E_TMP/bus"
wait_for "mute bus" test -s "$E2E_TMP/bus.state"
play_to_field DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/bus" HOME="$home"

# A browser the game starts gets the user's bus back, not the game's failing address: a
# desktop of its own whose only web browser is a stub that writes down its bus.
what="the browser's bus"
xdg="$E2E_TMP/xdg"
mkdir -p "$xdg/config" "$xdg/data/applications"
cat >"$xdg/stub" <<STUB
#!/bin/sh
printf '%s' "\${DBUS_SESSION_BUS_ADDRESS-unset}" >"$xdg/bus.new" && mv "$xdg/bus.new" "$xdg/bus"
STUB
chmod +x "$xdg/stub"
printf '%s\n' "[Desktop Entry]" "Type=Application" "Name=Stub" "Exec=$xdg/stub %u" \
    "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;" \
    >"$xdg/data/applications/stub.desktop"
printf '%s\n' "[Default Applications]" "text/html=stub.desktop" "x-scheme-handler/http=stub.desktop" \
    "x-scheme-handler/https=stub.desktop" >"$xdg/config/mimeapps.list"
users_bus="unix:path=$E2E_TMP/bus"
start_game "$exe" DBUS_SESSION_BUS_ADDRESS="$users_bus" HOME="$home" XDG_CONFIG_HOME="$xdg/config" \
    XDG_DATA_HOME="$xdg/data"
dismiss_splash
start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "$what: no start window"
# The maker's name, a link.
click_control "$start" ID_FORM1 129
wait_for "browser started" test -e "$xdg/bus"
[ "$(cat "$xdg/bus")" = "$users_bus" ] || fail "$what: the browser got $(cat "$xdg/bus")"
kill -TERM "$GAME_PID"
wait_game
[ "$GAME_CODE" = 0 ] || fail "$what: exit code $GAME_CODE"
echo "no bus: nothing in the home folder, no process left; a mute bus: played all the same; the browser got the user's bus"
