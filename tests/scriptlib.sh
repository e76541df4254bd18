# Sourced by the shell tests: a scratch folder removed at exit (with the
# runtime folder Qt wants), a tally of failures, how a game ended, the shape
# of its trace and whether it came whole through the display's loss, and
# where the game's buttons are for tests that click them.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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

# Waits for the background game $1 to end, at most $2 seconds, and sets
# status to its exit status, or to "hung". (A zombie still answers kill -0, so
# the test looks at /proc where it can.)
reap() {
    tries=0
    while kill -0 "$1" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -gt $(($2 * 10)) ]; then
            kill -9 "$1"
            wait "$1"
            status=hung
            return
        fi
        sleep 0.1
    done
    wait "$1"
    status=$?
}

# The trace as one letter a line: Answer, separator, Removed, New Guess.
shape() {
    sed -e 's/^Answer: [123]$/A/' -e 's/^----------$/S/' -e 's/^Removed: [123]$/R/' \
        -e 's/^New Guess: [123]$/N/' "$1" | tr -d '\n'
}

# Waits, at most five seconds, until the trace $2 has the shape $1.
until_traced() {
    tries=0
    until [ "$(shape "$2")" = "$1" ] || [ "$tries" -gt 50 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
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
    seconds=$1
    server=$2
    name=$3
    log=$4
    shift 4
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ "$tries" -gt $((seconds * 10)) ] || ! kill -0 "$server" 2>/dev/null; then
            echo "$name did not start:"
            cat "$log"
            return 1
        fi
        sleep 0.1
    done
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

# Starts a Wine prefix of the script's own, new and empty, for wine64 ($1)
# on a virtual X server of size $2, all of which go when the script ends.
start_wine() {
    export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wineserver=$(dirname "$1")/wineserver
    trap '"$wineserver" -k 2>/dev/null; kill "$xserver" 2>/dev/null; rm -rf "$work"' EXIT
    start_xserver "$2"
    "$1" wineboot -i >/dev/null 2>&1
    "$wineserver" -w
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
start_orca() {
    orca --user-prefs "$work/orca-prefs" --debug-file "$1" >"$work/orca.out" 2>&1 &
    orca=$!
    tries=0
    until grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$1" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -le 300 ] && kill -0 "$orca" 2>/dev/null || {
            echo "Orca did not start:"
            cat "$work/orca.out"
            tail -20 "$1"
            return 1
        }
        sleep 0.1
    done
}

# Stops that Orca (which may hang as it shuts down) and the speech-dispatcher
# it started.
stop_orca() {
    kill "$orca" 2>/dev/null
    reap "$orca" 5
    for pidfile in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    done
}

# Where Qt's default font puts the game's buttons, as X Y in its window. Yes
# (while deciding) and Switch (while picking) share a place.
door1_at="55 190"
yes_at="165 307"
switch_at="165 307"
reset_at="165 41"
play_again_at="165 347"
exit_at="275 347"

# Waits until the game's window ($2, found by xwindow $1) is shown and its
# event loop answers, so that clicks sent from now on reach laid-out buttons.
game_ready() {
    "$1" wait "$2" && "$1" ping "$2" 5
}
