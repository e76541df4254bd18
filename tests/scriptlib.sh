# Sourced by the shell tests (which run under a POSIX shell with "local", as
# Debian's dash and bash are): a scratch folder removed at exit (with the
# runtime folder Qt wants), a tally of failures, the one way to wait for
# something, how a game ended, its trace read a move a line and the shape of
# it, and whether it came whole through the display's loss.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Asked to end (^C, a hang-up or kill's SIGTERM), a test ends through its
# exit trap too, so that what it made goes with it.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Prints the closing tally for $1 checks and fails when any check did.
finish() {
    echo "$(($1 - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# Waits until the command that follows succeeds, trying ten times a second
# for at most $1 seconds; returns 1 when the time runs out. Every test waits
# through this, for a condition, never for a fixed time.
wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        [ "$tries" -gt 0 ] || return 1
        tries=$((tries - 1))
        sleep 0.1
    done
}

# Whether the process $1 has ended. (A zombie still answers kill -0, so this
# looks at /proc where it can.)
ended() {
    ! kill -0 "$1" 2>/dev/null || grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null
}

# The processes that process $1 started, and those that they started, and
# so on.
descendants() {
    # (Each process's parent, from /proc, in one pass.)
    cat /proc/[0-9]*/status 2>/dev/null | awk -v root="$1" '
        /^Pid:/ { pid = $2 }
        /^PPid:/ { parent[pid] = $2 }
        END {
            for (pid in parent)
                for (up = parent[pid]; up != "" && up != 0; up = parent[up])
                    if (up == root) { print pid; break }
        }'
}

# Where each thread of process $1, and of every process it started, stands:
# what a test shows of a program that hangs, before it ends it.
stacks() {
    local process
    command -v gdb >/dev/null || {
        echo "(gdb is not installed: no threads' stacks to show)"
        return
    }
    for process in $1 $(descendants "$1"); do
        # (Not the shells that started it.)
        case $(readlink "/proc/$process/exe") in
        */dash | */bash | */sh) continue ;;
        esac
        echo "== process $process: $(tr '\0' ' ' 2>/dev/null <"/proc/$process/cmdline")"
        timeout -k 5 60 gdb -p "$process" -batch -nx -ex 'thread apply all bt' 2>&1 |
            grep -E '^(Thread |#)|ptrace|Could not attach'
    done
}

# Ends process $1 and every process it started, at once.
end_all() {
    # shellcheck disable=SC2046
    kill -9 "$1" $(descendants "$1") 2>/dev/null
}

# Waits for the background game $1 to end, at most $2 seconds, and sets
# status to its exit status, or to "hung", after showing its threads' stacks.
reap() {
    if ! wait_for "$2" ended "$1"; then
        echo "the game (process $1) has not ended after $2 s; its threads:"
        stacks "$1"
        end_all "$1"
        wait "$1" 2>/dev/null
        status=hung
        return
    fi
    wait "$1"
    status=$?
}

# Runs the command that follows, its output in the file $2, for at most $1
# seconds. One that takes longer is ended, after its threads' stacks are shown,
# and returns 124 ("hung"); otherwise it returns the command's status.
bounded() {
    local seconds=$1 log=$2 pid
    shift 2
    "$@" >"$log" 2>&1 &
    pid=$!
    if wait_for "$seconds" ended "$pid"; then
        wait "$pid"
        return
    fi
    echo "$* has not ended after $seconds s; its threads:"
    stacks "$pid"
    end_all "$pid"
    wait "$pid" 2>/dev/null
    return 124
}

# Whether the game $1 has said something on its standard error ($work/err)
# or ended: it has noticed the loss of its display.
noticed() {
    [ -s "$work/err" ] || ended "$1"
}

# The trace $1 a line at a time, as a letter and the door the line names:
# "A 3" (Answer: the door that hides the car), "R 1" (Removed: the door the
# game opened), "N 2" (New Guess: the door a switch leads to, or a batch
# game ended on), "S" (the line between games); any other line as "?" and
# the line. The one place the shell tests spell the trace's words.
moves() {
    sed -e 's/^Answer: \([123]\)$/A \1/' -e t -e 's/^Removed: \([123]\)$/R \1/' -e t \
        -e 's/^New Guess: \([123]\)$/N \1/' -e t -e 's/^----------$/S/' -e t -e 's/^/? /' "$1"
}

# The trace as one letter a line.
shape() {
    moves "$1" | cut -c 1 | tr -d '\n'
}

# Whether what the game said on standard error ($1) is nothing, or only
# Qt 6.4's words for a race in its own Wayland client as the window closes:
# QWaylandWindow::reset() drops the window's frame callback outside the lock
# that the thread that reads frame callbacks takes, so that a callback
# arriving just then is handled on a window being destroyed (Qt 6.5 takes
# the lock there). Seen about once in 200 closes by the compositor; the
# trace and the status are whole all the same, and the tests check them.
# Said where it happens, so that it shows in the log.
quiet_but_for_qt() {
    [ -s "$1" ] || return 0
    case $(pkg-config --modversion Qt6Core 2>/dev/null) in
    6.[0-4].*) ;;
    *) return 1 ;;
    esac
    grep -qvxE 'QMutex: destroying locked mutex|QWaitCondition::wakeAll\(\): mutex (un)?lock failure \(Invalid argument\)' "$1" &&
        return 1
    echo "(Qt's Wayland client, as the window closed: $(tr '\n' ' ' <"$1"))"
}

# Whether the trace $2 has the shape $1.
traced() {
    [ "$(shape "$2")" = "$1" ]
}

# The lines of $1 that are not the trace's.
untraced() {
    moves "$1" | sed -n 's/^? //p'
}

# How many games the trace $1 has: the doors the game opened.
played() {
    moves "$1" | grep -c '^R'
}

# After a run ($1 names it) in which the display went away: counts the run in
# $whole when the game ($pid) ended with status 1, its trace ($work/out) has
# the shape $2, and its standard error ($work/err) says once that the display
# was lost and has no line twice; otherwise says what the run got.
count_whole_loss() {
    reap "$pid" 10
    if [ "$status" = 1 ] && [ "$(shape "$work/out")" = "$2" ] &&
        [ "$(grep -c '^trivarro: the connection to the display was lost$' "$work/err")" = 1 ] &&
        [ -z "$(sort "$work/err" | uniq -d)" ]; then
        whole=$((whole + 1))
    else
        traced=$(shape "$work/out")
        echo "$1: status $status, $(wc -l <"$work/out") lines" \
            "($(echo "$traced" | head -c 8)...$(echo "$traced" | tail -c 9))," \
            "said: $(cat "$work/err")"
    fi
}

# The tally of $losses such runs of what $1 names.
report_losses() {
    if [ "$whole" = "$losses" ]; then
        echo "ok: $1 ($whole of $losses runs whole, said once, status 1)"
    else
        fail "$1: $whole of $losses runs whole and said once"
    fi
}

# Waits until the command that follows succeeds, while the server $2 (its
# process id) runs, at most $1 seconds; otherwise says that $3 did not
# start, shows its log $4, and fails.
until_started() {
    local seconds=$1 server=$2 name=$3 log=$4
    shift 4
    wait_for "$seconds" started_while "$server" "$@" && ! ended "$server" || {
        echo "$name did not start:"
        cat "$log"
        return 1
    }
}

# Whether the process $1 has ended or the command that follows succeeds.
started_while() {
    local server=$1
    shift
    ended "$server" || "$@"
}

# Starts a virtual X server of the script's own, of size $1 (WIDTHxHEIGHT),
# and points DISPLAY at it; the caller stops it (kill "$xserver"). The server
# picks a free display number itself (-displayfd), so that servers started at
# the same time never ask for the same one.
start_xserver() {
    rm -f "$work/display"
    Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 "${1}x24" 9>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xserver=$!
    until_started 10 "$xserver" Xvfb "$work/xvfb.log" test -s "$work/display" || return 1
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

# Makes the Windows release of the sources $1 in the build folder $2 with
# scripts/package-windows, as a player runs it: with Qt for Windows ($3)
# where the script looks for it unless told, in ~/.cache/qt6-mingw, of a
# home in the build folder (so that every build finds Qt at the same path
# from its own folder); under the settings of the environment that follow.
package_windows() {
    local source=$1 build=$2
    mkdir -p "$build/home/.cache" && ln -sfn "$3" "$build/home/.cache/qt6-mingw" || return 1
    shift 3
    env -u TRIVARRO_QT_WINDOWS "$@" HOME="$build/home" "$source/scripts/package-windows" "$build"
}

# Removes the folder in /tmp where the server of the Wine prefix
# $WINEPREFIX kept its socket, named by the prefix's device and inode
# (Debian's wine 8 makes a folder of its own for it, /tmp/wine-XXXXXX).
forget_wine_server() {
    local server folder
    # shellcheck disable=SC2046
    server=server-$(printf '%x-%x' $(stat -c '%d %i' "$WINEPREFIX" 2>/dev/null || echo 0 0))
    for folder in /tmp/wine-*/"$server" "/tmp/.wine-$(id -u)/$server"; do
        [ -d "$folder" ] || continue
        rm -rf "$folder"
        case $folder in /tmp/wine-*) rmdir "$(dirname "$folder")" 2>/dev/null ;; esac
    done
}

# Ends every process of the Wine prefix $WINEPREFIX, of wine64 $1: its
# server, then by process ID whatever of it is left (wine 10's rpcss.exe
# outlives its server and would hold the test's output open); and forgets
# its server.
stop_wine() {
    timeout 20 "$(dirname "$1")/wineserver" -k 2>/dev/null
    forget_wine_server
    for environment in /proc/[0-9]*/environ; do
        tr '\0' '\n' 2>/dev/null <"$environment" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        pid=${environment#/proc/}
        kill -9 "${pid%/environ}" 2>/dev/null
    done
}

# Makes the Wine prefix $WINEPREFIX afresh, for wine64 $1, and says whether
# it runs a program.
make_prefix() {
    "$wineserver" -k 2>/dev/null
    forget_wine_server
    rm -rf "$WINEPREFIX"
    timeout 120 "$1" wineboot -i >>"$work/wineboot.log" 2>&1
    timeout 120 "$wineserver" -w
    [ "$("$1" cmd /c echo ready 2>>"$work/wineboot.log" | tr -d '\r')" = ready ]
}

# Starts a Wine prefix of the script's own, new and empty, for wine64 ($1)
# on a virtual X server of size $2, all of which go when the script ends.
# Wine, with many prefixes made at once, now and then makes one that cannot
# load its own kernel32.dll: that one is made again, once. Fails, saying
# why, where wine cannot make the prefix (wineboot says nothing where the
# disk is full, and leaves a prefix that runs nothing).
start_wine() {
    export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wine64=$1
    wineserver=$(dirname "$1")/wineserver
    trap 'stop_wine "$wine64"; kill "$xserver" 2>/dev/null; rm -rf "$work"' EXIT
    start_xserver "$2" || return 1
    make_prefix "$1" || {
        echo "(wine made a prefix that runs nothing; made again:" \
            "$(grep -m 1 'could not' "$work/wineboot.log"))"
        make_prefix "$1"
    } || {
        echo "FAIL: wine could not make its prefix in $WINEPREFIX, where" \
            "$(df -h --output=avail "$work" | tail -n 1 | tr -d ' ') is free:"
        tail -n 20 "$work/wineboot.log"
        return 1
    }
}

# A home of the script's own for Orca, the screen reader. Orca talks to
# speech-dispatcher, which will not start without a sound device: it gets
# ALSA's null device, which takes any sound and plays none.
orca_home() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    {
        cat /etc/speech-dispatcher/speechd.conf
        echo 'AudioOutputMethod "alsa"'
    } >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
}

# Starts Orca ($orca) with its debug log in $1, and waits until it speaks.
# The log is written a line at a time (Python would hold it back in blocks
# until Orca ends), so that a test can wait for what Orca has said.
start_orca() {
    mkdir -p "$work/orca-python"
    cat >"$work/orca-python/sitecustomize.py" <<'PYTHON'
import builtins

_open = builtins.open


def _open_by_lines(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_by_lines
PYTHON
    PYTHONPATH="$work/orca-python${PYTHONPATH:+:$PYTHONPATH}" \
        orca --user-prefs "$work/orca-prefs" --debug-file "$1" >"$work/orca.out" 2>&1 &
    orca=$!
    until_started 30 "$orca" Orca "$work/orca.out" \
        grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$1" 2>/dev/null || {
        tail -20 "$1"
        return 1
    }
}

# Stops that Orca (which may hang as it shuts down) and the speech-dispatcher
# it started.
stop_orca() {
    kill "$orca" 2>/dev/null
    wait_for 5 ended "$orca" || end_all "$orca"
    wait "$orca" 2>/dev/null
    for pidfile in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    done
}

# Waits until the game's window ($2, found by xwindow $1) is shown and its
# event loop answers, so that clicks sent from now on reach laid-out buttons.
game_ready() {
    "$1" wait "$2" && "$1" ping "$2" 5
}

# The game's controls as a screen reader finds them: on the accessibility
# bus (AT-SPI), by the names it gives them. The batch buttons have no key
# of their own; the tests reach them by name (reach), never by their place
# in Tab's order, which the keyboard suite checks.

# Starts a session bus of the script's own with the accessibility bus on it,
# for the games started from then on, which keep their accessibility bridge
# on; ends them with the script. Says why not and returns 1 where this
# system lacks a part (Debian: at-spi2-core, dbus-daemon, python3-gi,
# gir1.2-atspi-2.0, which Orca brings).
start_accessibility() {
    for tool in dbus-daemon gdbus /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
        command -v "$tool" >/dev/null || {
            echo "no accessibility bus: $tool is not installed"
            return 1
        }
    done
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || {
        echo "no accessibility bus: Python cannot reach it (python3-gi, gir1.2-atspi-2.0)"
        return 1
    }
    # The session bus ends with the script however the script ends: a test
    # that runs out of time is killed alone, and its exit trap never runs.
    # (No job of the script's, which a plain wait would wait for; the bus
    # launcher ends with its session bus.)
    script=$$
    ( (
        dbus-daemon --session --nofork --print-address=1 --print-pid=1 >"$work/session-bus" \
            2>/dev/null &
        bus=$!
        while kill -0 "$script" 2>/dev/null && kill -0 "$bus" 2>/dev/null; do
            sleep 1
        done
        kill "$bus" 2>/dev/null
    ) >/dev/null 2>&1 &)
    wait_for 10 session_bus_started || {
        echo "no accessibility bus: dbus-daemon did not start a session bus"
        return 1
    }
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/session-bus")
    session_bus=$(sed -n 2p "$work/session-bus")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    trap 'kill "$session_bus" 2>/dev/null; rm -rf "$work"' EXIT
    (/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &)
    wait_for 10 accessibility_bus || {
        echo "no accessibility bus: at-spi-bus-launcher did not start it"
        return 1
    }
}

# Whether the session bus that start_accessibility starts has said where it
# is and which process it is.
session_bus_started() {
    [ "$(wc -l 2>/dev/null <"$work/session-bus")" -ge 2 ]
}

# Whether the accessibility bus is up.
accessibility_bus() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# What the game's window says for its English text $2 in the language $1
# (de, ja, ...), as the game's translation has it (translations/, beside
# the tests); the text itself where that has no word for it.
translated() {
    local ts
    ts="$(dirname "$0")/../translations/trivarro_$1.ts"
    [ -f "$ts" ] || {
        echo "$2"
        return
    }
    awk -v text="$2" 'BEGIN { RS = "</message>" }
        index($0, "<source>" text "</source>") && match($0, /<translation[^>]*>[^<]+</) {
            found = substr($0, RSTART, RLENGTH - 1)
            sub(/^<translation[^>]*>/, "", found)
        }
        END { print found == "" ? text : found }' "$ts"
}

# Gives the keyboard focus to the button the game's window calls $1, as a
# screen reader does (the button's SetFocus action), once the button can be
# pressed: in a game that has taken the keys sent before, whichever way they
# came. The key that presses it (space) is the caller's to send. Fails, and
# says so, where no such button can be pressed within ten seconds.
reach() {
    /usr/bin/python3 - "$1" <<'PYTHON' || fail "$1: no such button could be given the focus"
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

name = sys.argv[1]


# The button called `name` at or under `node`, depth first.
def button(node):
    if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        found = child and button(child)
        if found:
            return found
    return None


# The game's button, where it can be pressed: of a program that calls itself
# trivarro (under GNOME's theme, GTK's part of the game does too).
def pressable():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        program = desktop.get_child_at_index(i)
        if program and program.get_name() == "trivarro":
            found = button(program)
            if found:
                found.clear_cache()
                if found.get_state_set().contains(Atspi.StateType.ENABLED):
                    return found
    return None


deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    try:
        found = pressable()
    except GLib.Error:
        found = None  # a program that went while it was looked at
    if found:
        # (get_action_name, which libatspi 2.46 names deprecated, has no
        # successor there.)
        warnings.simplefilter("ignore", DeprecationWarning)
        actions = [found.get_action_name(i) for i in range(found.get_n_actions())]
        sys.exit(0 if "SetFocus" in actions and found.do_action(actions.index("SetFocus")) else 1)
    time.sleep(0.05)
sys.exit(1)
PYTHON
}
