#!/usr/bin/env bash
# Each kind of window as a desktop sees it, under openbox with a panel: what the task
# bar and the window switcher read (name, icon, type, task-bar entry), what the window
# manager may do with it and which buttons it is to draw (its allowed actions and
# decorations, from the template's boxes), dialogs
# modal and transient for their owner, the field a real full-screen window that lets
# another program's window come over it. A minimise request sent to a dialog without a
# minimise box leaves neither it nor its owner off the screen.
# Usage: desktop_windows.sh GAME FIELD_WINDOW XLOOK XCLOSE
. "$(dirname "$0")/lib.sh"
exe=$1
field_exe=$2
xlook=$3
xclose=$4

# facts WINDOW: one line a fact, as a desktop reads them from the window's properties.
facts() {
    local w=$1 owner icon hints flags functions decorations s
    echo "name=$(xprop -id "$w" -notype WM_NAME | sed -n 's/^WM_NAME = "\(.*\)"$/\1/p')"
    echo "type=$(xprop -id "$w" -notype _NET_WM_WINDOW_TYPE | sed -n 's/.*= _NET_WM_WINDOW_TYPE_//p')"
    for s in $(xprop -id "$w" -notype _NET_WM_STATE | sed -n 's/^[^=]*= *//p' | tr ',' ' '); do
        echo "state=${s#_NET_WM_STATE_}"
    done
    for s in $(xprop -id "$w" -notype _NET_WM_ALLOWED_ACTIONS | sed -n 's/^[^=]*= *//p' | tr ',' ' '); do
        echo "action=${s#_NET_WM_ACTION_}"
    done
    if owner=$(xprop -id "$w" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*'); then
        echo "owned"
        echo "owner=$(xprop -id "$owner" -notype WM_NAME | sed -n 's/^WM_NAME = "\(.*\)"$/\1/p')"
    fi
    icon=$(xprop -id "$w" -notype -f _NET_WM_ICON 32c '=$0x$1' _NET_WM_ICON)
    echo "icon${icon#_NET_WM_ICON}"
    # The Motif hints: what the window manager may do (functions) and which parts of a
    # frame it draws (decorations), each only where its flag says it is given.
    hints=$(xprop -id "$w" -notype -f _MOTIF_WM_HINTS 32c '=$0 $1 $2' _MOTIF_WM_HINTS |
        sed -n 's/^_MOTIF_WM_HINTS=//p')
    if [ -n "$hints" ]; then
        read -r flags functions decorations <<<"$hints"
        if [ $((flags & 1)) = 1 ]; then
            [ $((functions & 8)) = 0 ] || echo "may=minimize"
            [ $((functions & 16)) = 0 ] || echo "may=maximize"
            [ $((functions & 32)) = 0 ] || echo "may=close"
        fi
        if [ $((flags & 2)) = 2 ]; then
            echo "hints=decorations"
            [ $((decorations & 1)) = 0 ] || echo "shows=all"
            [ $((decorations & 2)) = 0 ] || echo "shows=border"
            [ $((decorations & 8)) = 0 ] || echo "shows=title"
            [ $((decorations & 16)) = 0 ] || echo "shows=menu"
            [ $((decorations & 32)) = 0 ] || echo "shows=minimize"
            [ $((decorations & 64)) = 0 ] || echo "shows=maximize"
        fi
    fi
}

# holds WINDOW [+FACT|-FACT]...: the window has each +fact and none of the -facts
# (SEEN: its facts).
holds() {
    local w=$1 want
    shift
    seen=$(facts "$w" 2>/dev/null | tr '\n' ' ')
    for want in "$@"; do
        case $want in
            +*) [[ " $seen" == *" ${want#+} "* ]] || return 1 ;;
            -*) [[ " $seen" != *" ${want#-} "* ]] || return 1 ;;
        esac
    done
}

# expect WINDOW WHAT FACT...: holds, once the window manager has taken the window on.
expect() {
    local w=$1 what=$2
    shift 2
    eventually holds "$w" "$@" || fail "$what: $seen; expected $*"
}

# A window of the game named for the task bar, with the icon, and no maximising anywhere:
# no template has a maximise box.
COMMON=(+icon=32x32 -may=maximize -action=MAXIMIZE_HORZ -action=MAXIMIZE_VERT -action=RESIZE
    +hints=decorations -shows=all -shows=maximize)
# A window with a title bar, and one without any frame (the splash, the field).
CAPTIONED=(+shows=border +shows=title +shows=menu)
BARE=(-shows=border -shows=title -shows=menu -shows=minimize)
# A dialog over a window of the game: no task-bar entry of its own, no minimise box.
DIALOG=(+type=DIALOG +owned +state=MODAL +state=SKIP_TASKBAR -may=minimize +may=close
    "${CAPTIONED[@]}" -shows=minimize)

viewable() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

start_xvfb
# Openbox's minimising animation swallows input for a moment after it; the minimise
# requests below are many, and the input after them is what the test is about.
mkdir -p "$E2E_TMP/openbox"
sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' \
    /etc/xdg/openbox/rc.xml >"$E2E_TMP/openbox/rc.xml"
start_openbox
start_panel "$xlook"
start_game "$exe"

splash=$(wait_splash) || fail "no splash"
# Alone on the screen while it waits: it stands for the program in the task bar.
expect "$splash" splash "${COMMON[@]}" "${BARE[@]}" +name=Kobalwig +type=NORMAL \
    -state=SKIP_TASKBAR -owned -may=minimize +may=close
click_middle "$splash"

start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
expect "$start" "the start window" "${COMMON[@]}" "${CAPTIONED[@]}" +type=NORMAL \
    -state=SKIP_TASKBAR -owned +may=minimize +action=MINIMIZE +shows=minimize +may=close \
    +action=CLOSE

click_control "$start" ID_FORM1 Highscore
high=$(wait_window "Kobalwig \| Die Highscores") || fail "no high-score window"
expect "$high" "the high-score window" "${COMMON[@]}" "${DIALOG[@]}" \
    "+owner=Kobalwig | der Tolpo-Shooter"
# Window managers take a dialog's owner along when they minimise it.
for round in 1 2 3; do
    xdotool windowminimize "$high"
    eventually viewable "$high" || fail "round $round: the minimised high-score window stays off the screen"
    eventually viewable "$start" || fail "round $round: the start window stays off the screen"
done
expect_focus "$high" "the high-score window after the minimise request"
"$xclose" "Kobalwig | Die Highscores" || fail "could not close the high-score window"
# Input waits until the start window takes it again.
expect_focus "$start" "the start window after the high-score window"

# A play time out of range: the message box over the start window.
set_play_time "$start" 10
click_control "$start" ID_FORM1 Start
box=$(wait_window "Falsche Zeit!") || fail "no message box for the refused play time"
expect "$box" "the message box" "${COMMON[@]}" "${DIALOG[@]}" "+owner=Kobalwig | der Tolpo-Shooter"
expect_focus "$box" "the message box"
xdotool key Return
expect_focus "$start" "the start window after the message box"

# The field: the program's one window while it runs, full screen over the panel.
set_play_time "$start" 30
click_control "$start" ID_FORM1 Start
field=$(wait_other_window "$start") || fail "no playing field"
expect "$field" "the field" "${COMMON[@]}" "${BARE[@]}" +name=Kobalwig +type=NORMAL +state=FULLSCREEN \
    -state=ABOVE -state=SKIP_TASKBAR -state=MODAL -owned -may=minimize +may=close
[ "$(window_geometry "$field")" = "0 0 $SCREEN_W $SCREEN_H" ] ||
    fail "the field lies at $(window_geometry "$field")"
eventually looks "$xlook" 10 $((SCREEN_H - 20)) "0 0 0" || fail "the panel shows over the field"
# Another program's new window comes over it (and takes the keyboard from it).
xmessage -name other "Ein anderes Programm" &
other_pid=$!
other=$(wait_found --classname other) || fail "no window of the other program"
above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tr '\n' ' ')
    [[ "$order" == *"$(printf '0x%x' "$field")"*"$(printf '0x%x' "$other")"* ]]
}
eventually above || fail "the other program's window is under the field"
eventually viewable "$other" || fail "the other program's window is not shown"
kill "$other_pid"
wait "$other_pid" 2>/dev/null || true
xdotool windowactivate --sync "$field" 2>/dev/null || true
eventually looks "$xlook" 10 $((SCREEN_H - 20)) "0 0 0" ||
    fail "the panel shows over the field back in front"
xdotool key Escape
wait_window "Kobalwig \| der Tolpo-Shooter" >/dev/null || fail "no start window after the game"
click_control "$start" ID_FORM1 Beenden
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE after Beenden"

# The end of a game over the field: the result, then the name entry.
"$field_exe" >"$E2E_TMP/name" 2>"$E2E_TMP/field.err" &
GAME_PID=$!
field=$(wait_found --pid "$GAME_PID") || fail "no field"
result=$(wait_window "\|\|\| Glumm Over \|\|\|") || fail "no result box"
expect "$result" "the result box" "${COMMON[@]}" "${DIALOG[@]}" +owner=Kobalwig_field_window
expect_focus "$result" "the result box"
xdotool key Return
entry=$(wait_window Kobalwig) || fail "no name entry"
expect "$entry" "the name entry" "${COMMON[@]}" "${DIALOG[@]}" +name=Kobalwig +owner=Kobalwig_field_window
expect "$field" "the field under the name entry" +state=FULLSCREEN
for round in 1 2 3; do
    xdotool windowminimize "$entry"
    eventually viewable "$entry" || fail "round $round: the minimised name entry stays off the screen"
    eventually viewable "$field" || fail "round $round: the field stays off the screen"
done
expect "$field" "the field after the minimise request" +state=FULLSCREEN -state=HIDDEN
expect "$entry" "the name entry after the minimise request" -state=HIDDEN
expect_focus "$entry" "the name entry after the minimise request"
xdotool type Glumm
xdotool key Return
wait_game
[ "$GAME_CODE" = 0 ] || fail "exit code $GAME_CODE of the field: $(cat "$E2E_TMP/field.err")"
[ "$(cat "$E2E_TMP/name")" = Glumm ] || fail "the name typed was '$(cat "$E2E_TMP/name")'"
echo "splash, start window, high scores, message boxes, field and name entry as the desktop expects them"
