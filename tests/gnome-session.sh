#!/bin/sh
# The game at home on GNOME: GNOME's own compositor, mutter, nested in a
# virtual X server (run under xvfb-run and dbus-run-session), on a 1366 x 768
# laptop screen, with GNOME's platform theme, and the game both as a Wayland
# client and as an X11 client through mutter's XWayland; and as a Wayland
# client handed its connection by the one that starts it (PASSSOCKET), as a
# launcher or a compositor may start it.
#   gnome-session.sh TRIVARRO XWINDOW PASSSOCKET WINDOW_SUITE...
set -u
game=$1
xwindow=$2
passsocket=$3
shift 3
suites=$#
for tool in mutter Xwayland; do
    command -v "$tool" >/dev/null || {
        echo "no GNOME compositor to test with: $tool is not installed"
        exit 0
    }
done
. "$(dirname "$0")/scriptlib.sh"
export HOME="$work/home" XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3
mkdir -p "$HOME/.config/gtk-3.0"
printf '[Settings]\ngtk-font-name=Cantarell 11\n' >"$HOME/.config/gtk-3.0/settings.ini"
outer_display=$DISPLAY
outer_auth=${XAUTHORITY:-}
runs=0

# Whether mutter has its Wayland socket and its X display.
mutter_ready() {
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q 'Using public X11 display' "$work/mutter.log"
}

# Starts mutter on a Wayland socket of its own ($socket), with XWayland on
# the X display it names ($inner_display, whose key is in $inner_auth). The
# keys the tests type go to mutter's window on the outer X server, and from
# there to the window that has the focus.
start_mutter() {
    runs=$((runs + 1))
    socket=gnome-$runs
    rm -f "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1366x768 mutter --wayland --nested --wayland-display="$socket" \
        >"$work/mutter.log" 2>&1 &
    compositor=$!
    until_started 15 "$compositor" mutter "$work/mutter.log" mutter_ready || exit 1
    inner_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log" |
        head -n 1)
    inner_auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n 1)
}

# Stops mutter with the signal $1 (TERM unless told), and removes what a
# mutter that was killed leaves of its X displays: their lock files and
# sockets.
stop_mutter() {
    kill -s "${1:-TERM}" "$compositor" 2>/dev/null
    wait "$compositor" 2>/dev/null
    for lock in /tmp/.X*-lock; do
        [ "$(tr -d ' ' 2>/dev/null <"$lock")" = "$compositor" ] || continue
        number=${lock#/tmp/.X}
        number=${number%-lock}
        rm -f "$lock" "/tmp/.X11-unix/X$number"
    done
}

# Runs a command as a client of kind $1 (wayland, socket, socket-qt or x11)
# of the mutter that runs.
as_client() {
    kind=$1
    shift
    if [ "$kind" = wayland ]; then
        env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
    elif [ "$kind" = socket ]; then
        env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$passsocket" "$@"
    elif [ "$kind" = socket-qt ]; then # and Qt's own theme
        env -u DISPLAY -u QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
            "$passsocket" "$@"
    else
        env -u WAYLAND_DISPLAY DISPLAY="$inner_display" XAUTHORITY="$inner_auth" \
            QT_QPA_PLATFORM=xcb "$@"
    fi
}

# Types keys into mutter's window, for the window that has its focus.
keys() {
    DISPLAY=$outer_display XAUTHORITY=$outer_auth "$xwindow" key mutter "$@"
}

# Presses 1, and says whether the game (tracing to $1) has taken a key: the
# trace shows the door opened (once the game has a door picked, 1 does
# nothing).
takes_keys() {
    keys 1
    [ "$(played "$1")" -gt 0 ]
}

# Waits until the game takes keys.
until_it_takes_keys() {
    wait_for 10 takes_keys "$1"
}

# Whether the game $1 has used no processor time for half a second: it has
# done all that the keys it was sent asked of it.
idle() {
    ticks=$(cut -d' ' -f14-15 "/proc/$1/stat" 2>/dev/null)
    if [ "$ticks" = "${idle_ticks:-}" ]; then
        idle_polls=$((idle_polls + 1))
    else
        idle_ticks=$ticks
        idle_polls=0
    fi
    [ "$idle_polls" -ge 5 ]
}

# Asks xwindow $1 of the game's own window on mutter's X11 display, found
# by its class: mutter 48's frames carry its title too.
game_window() {
    XWINDOW_CLASS=trivarro "$xwindow" "$1" 'Trivarro!'
}

# Whether the game's window has moved or changed its size since $frame.
moved() {
    [ "$(game_window frame)" != "$frame" ]
}

# What went wrong in the suite that failed: Qt Test's words, or where it
# said none, the last it said, and mutter's where mutter has gone.
suite_failure() {
    grep -E '^(FAIL|   Loc|   Actual|   Expected)' "$work/suite.log" ||
        tail -n 5 "$work/suite.log"
    ! ended "$compositor" || { echo "mutter ended:"; tail -n 10 "$work/mutter.log"; }
}

# The window's suites, as each kind of client, each within a limit of its
# own. (With Qt's own fonts, whose sizes the suites know: they set the
# desktop's fonts they test themselves.) A mutter that has ended after a
# suite that passed (once, on a loaded machine, with no word from the suite
# after) is started again for the next, and the log says so.
for kind in wayland x11; do
    start_mutter
    for suite in "$@"; do
        name=$(basename "$suite")
        if ended "$compositor"; then
            echo "($kind: mutter ended before $name: $(tail -n 3 "$work/mutter.log" | tr '\n' ' '))"
            stop_mutter
            start_mutter
        fi
        bounded 120 "$work/suite.log" \
            as_client "$kind" env -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP "$suite"
        case $? in
        0) ;;
        124) fail "$kind: $name hung" ;;
        *) fail "$kind: $name: $(suite_failure)" ;;
        esac
        grep -E '^(Totals|SKIP)' "$work/suite.log" | sed "s/^/$name: /"
    done
    stop_mutter
done

batch=$(printf 'RNN%.0s' $(seq 500))
# (The games from here on are reached by name on the accessibility bus.)
start_accessibility || exit 1

# Played by keys, as each kind of client: a game (1, Y), Ctrl+N, a Switch
# batch (Switch reached by its name), then closed by the compositor
# (Alt+F4): status 0, nothing said, the whole trace. On X11 the window lies
# whole on the screen, frame and all, mutter offers no maximise, as the
# window asks, and a double click on its title bar changes nothing; on
# Wayland the suite above has checked the window's own title bar. Handed its
# connection, the game starts under Qt's theme and under GNOME's, whose GTK
# cannot reach the display through that connection.
for kind in wayland x11 socket socket-qt; do
    start_mutter
    : >"$work/out" # emptied before the game starts, not when it gets to it
    as_client "$kind" "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    until_it_takes_keys "$work/out" || fail "$kind: the game takes no keys"
    if [ "$kind" = x11 ]; then
        export DISPLAY="$inner_display" XAUTHORITY="$inner_auth"
        actions=$(game_window actions)
        case "$actions" in
        *MAXIMIZE* | *motif:maximize*) fail "x11: maximise offered: $actions" ;;
        *_NET_WM_ACTION_CLOSE*) ;;
        *) fail "x11: mutter has not read the window's actions: $actions" ;;
        esac
        # shellcheck disable=SC2046
        set -- $(game_window frame)
        [ $# = 8 ] && [ $(($1 - $5)) -ge 0 ] && [ $(($2 - $7)) -ge 0 ] &&
            [ $(($1 + $3 + $6)) -le 1366 ] && [ $(($2 + $4 + $8)) -le 768 ] ||
            fail "x11: the window and its frame are not whole on the screen: $*"
        # A double click on the middle of mutter's title bar, which would
        # maximise a window that may be maximised, changes nothing.
        frame="$*"
        DISPLAY=$outer_display XAUTHORITY=$outer_auth \
            "$xwindow" double mutter $(($1 + $3 / 2)) $(($2 - $7 / 2))
        ! wait_for 1 moved ||
            fail "x11: a double click on the title bar moved the window: $(game_window frame)"
        export DISPLAY="$outer_display" XAUTHORITY="$outer_auth"
    fi
    keys y Control_L+n
    reach Switch && keys space
    wait_for 5 traced "ARNNSA$batch" "$work/out"
    keys Alt_L+F4
    reap "$pid" 10
    [ "$status" = 0 ] || fail "$kind: closed by mutter: ended with status $status"
    [ "$(shape "$work/out")" = "ARNNSA$batch" ] ||
        fail "$kind: closed by mutter: trace not whole ($(wc -l <"$work/out") lines)"
    quiet_but_for_qt "$work/err" || fail "$kind: closed by mutter: said $(cat "$work/err")"
    stop_mutter
    echo "ok: $kind: played by keys, closed by mutter"
done

# mutter goes away while the reader pauses, after six batches: the reader
# gets every line, in order, the game ends with status 1 and says why once,
# and no line on standard error comes twice. Under
# GNOME's theme GTK has a connection of its own, which may notice the loss
# before Qt does: which does varies from run to run, so the loss comes
# several times for each kind of client.
expected=A
for _ in $(seq 6); do
    expected="$expected${batch}SA"
done
losses=8
for kind in wayland x11; do
    whole=0
    for run in $(seq "$losses"); do
        start_mutter
        rm -f "$work/paused"
        mkfifo "$work/paused"
        : >"$work/out"
        as_client "$kind" "$game" >"$work/paused" 2>"$work/err" &
        pid=$!
        cat <"$work/paused" >"$work/out" &
        reader=$!
        # Once the window takes keys, the reader pauses (as a pager nobody
        # scrolls does): the first game ends and six batches follow.
        until_it_takes_keys "$work/out" || fail "$kind, run $run: the game takes no keys"
        kill -s STOP "$reader"
        keys n Control_L+n
        for _ in $(seq 6); do
            reach Switch && keys space Control_L+n
        done
        idle_polls=0
        wait_for 10 idle "$pid"
        stop_mutter KILL
        wait_for 5 noticed "$pid"
        kill -s CONT "$reader"
        wait "$reader"
        count_whole_loss "$kind, run $run" "ARNS$expected"
    done
    report_losses "$kind: mutter lost"
done

finish $((2 * suites + 6))
