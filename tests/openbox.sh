#!/bin/sh
# The real program under a window manager (openbox) on a small screen
# (1024 x 600, run under xvfb-run), with the desktop's font as GNOME hands it
# over (Qt's gtk3 platform theme reading gtk-3.0/settings.ini): the window and
# the frame the manager puts around it lie on the screen, at 14 pt and at
# 24 pt, where the window takes the screen's whole height.
#   openbox.sh TRIVARRO XWINDOW WIDTH HEIGHT
set -u
game=$1
xwindow=$2
width=$3
height=$4
command -v openbox >/dev/null || {
    echo "no window manager to test with: openbox is not installed"
    exit 0
}
. "$(dirname "$0")/scriptlib.sh"
export HOME="$work/home"
mkdir -p "$HOME/.config/gtk-3.0"
openbox >"$work/openbox.log" 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; rm -rf "$work"' EXIT
# Whether the window has its frame and lies on the screen, frame and all;
# keeps in $frame X Y WIDTH HEIGHT of the window, then the frame's LEFT RIGHT
# TOP BOTTOM.
framed_on_screen() {
    # shellcheck disable=SC2046
    set -- $("$xwindow" frame 'Trivarro!')
    frame="$*"
    [ $# = 8 ] && [ $(($1 - $5)) -ge 0 ] && [ $(($2 - $7)) -ge 0 ] &&
        [ $(($1 + $3 + $6)) -le "$width" ] && [ $(($2 + $4 + $8)) -le "$height" ] &&
        [ "$7" -gt 0 ]
}

for points in 14 24; do
    printf '[Settings]\ngtk-font-name=DejaVu Sans %s\n' "$points" >"$HOME/.config/gtk-3.0/settings.ini"
    QT_QPA_PLATFORMTHEME=gtk3 "$game" >/dev/null 2>"$work/err" &
    pid=$!
    game_ready "$xwindow" 'Trivarro!' || fail "$points pt: no window"
    # Until the frame comes, and the window makes room for it.
    if wait_for 5 framed_on_screen; then
        echo "ok: $points pt: window and frame ($frame) on the ${width}x$height screen"
    else
        fail "$points pt: the window or its frame is off the ${width}x$height screen: $frame"
    fi
    # A window of one size: neither the manager nor the window's own hints
    # offer to maximise it.
    actions=$("$xwindow" actions 'Trivarro!')
    case "$actions" in
    *MAXIMIZE* | *motif:maximize*) fail "$points pt: maximise offered: $actions" ;;
    *_NET_WM_ACTION_CLOSE*motif:*) echo "ok: $points pt: no maximise offered" ;;
    *) fail "$points pt: no actions read: $actions" ;;
    esac
    "$xwindow" close 'Trivarro!'
    wait "$pid"
done
finish 4
