#!/bin/sh
# The real program on a real X display (run under xvfb-run): its first trace
# line, and how it ends whatever happens to its standard output.
#   executable.sh TRIVARRO XWINDOW
set -u
game=$1
xwindow=$2
. "$(dirname "$0")/scriptlib.sh"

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

expect_quiet() {
    [ ! -s "$work/err" ] || fail "$1 wrote to standard error: $(cat "$work/err")"
}

# Starts the game with standard output sent as $2 says, closes its window
# from outside, and expects status 0 and on standard error nothing, or the
# line $3.
closes_cleanly() {
    case $2 in
    file) "$game" >"$work/out" 2>"$work/err" & ;;
    closed) "$game" >&- 2>"$work/err" & ;;
    full) "$game" >/dev/full 2>"$work/err" & ;;
    esac
    pid=$!
    "$xwindow" close 'Trivarro!' || fail "$1: no window"
    reap "$pid" 10
    [ "$status" = 0 ] || fail "$1: ended with status $status"
    if [ -n "${3:-}" ]; then
        [ "$(cat "$work/err")" = "$3" ] || fail "$1: said $(cat "$work/err")"
    else
        expect_quiet "$1"
    fi
    echo "ok: $1"
}

closes_cleanly "closed from its frame" file
grep -Eqx 'Answer: [123]' "$work/out" && [ "$(wc -l <"$work/out")" -eq 1 ] ||
    fail "the trace is not one Answer line: $(cat "$work/out")"
# The window shows the application's icon, at the sizes the desktop uses.
"$game" >/dev/null 2>"$work/err" &
pid=$!
icons=$("$xwindow" icons 'Trivarro!')
"$xwindow" close 'Trivarro!'
reap "$pid" 10
for size in 16x16 32x32 48x48 64x64; do
    case " $icons " in
    *" $size "*) ;;
    *) fail "window icon has no $size: $icons" ;;
    esac
done
echo "ok: window icon ($icons)"

closes_cleanly "standard output closed" closed
closes_cleanly "standard output on a full disk" full \
    "trivarro: the trace stopped at line 1: No space left on device"

# A reader that has gone before the first line: the write fails, the game
# goes on, and ends as usual.
(
    "$game" 2>"$work/err"
    echo $? >"$work/status"
) | true &
"$xwindow" close 'Trivarro!' || fail "reader gone: no window"
wait
[ "$(cat "$work/status")" = 0 ] || fail "reader gone: ended with status $(cat "$work/status")"
expect_quiet "reader gone"
echo "ok: reader gone"

# SIGTERM, SIGINT and SIGHUP from the session end it at once and quietly,
# with every line it traced already on its output.
for signal in TERM INT HUP; do
    mkfifo "$work/pipe"
    "$game" >"$work/pipe" 2>"$work/err" &
    pid=$!
    head -n 1 "$work/pipe" >"$work/first" &
    reader=$!
    "$xwindow" wait 'Trivarro!' || fail "SIG$signal: no window"
    kill -s "$signal" "$pid"
    reap "$pid" 3
    [ "$status" != hung ] || fail "SIG$signal did not end the game"
    wait "$reader"
    grep -Eqx 'Answer: [123]' "$work/first" || fail "SIG$signal: trace lost: $(cat "$work/first")"
    expect_quiet "SIG$signal"
    rm -f "$work/pipe"
    echo "ok: SIG$signal"
done

# A reader that pauses, like a pager nobody scrolls: the game plays on and
# answers the desktop while far more trace waits than a pipe holds.
batches=6
# Starts the game with its trace in a pipe that nobody reads yet (fd 3), and
# plays $batches Switch batches.
start_paused() {
    rm -f "$work/paused"
    mkfifo "$work/paused"
    "$game" >"$work/paused" 2>"$work/err" &
    pid=$!
    exec 3<"$work/paused"
    game_ready "$xwindow" 'Trivarro!' || fail "$1: no window"
    for _ in $(seq "$batches"); do
        # shellcheck disable=SC2086
        "$xwindow" click 'Trivarro!' $switch_at
        # shellcheck disable=SC2086
        "$xwindow" click 'Trivarro!' $play_again_at
    done
}

# The trace as one letter a line: Answer, separator, Removed, New Guess.
shape() {
    sed -e 's/^Answer: [123]$/A/' -e 's/^----------$/S/' -e 's/^Removed: [123]$/R/' \
        -e 's/^New Guess: [123]$/N/' "$1" | tr -d '\n'
}
expected=A
for _ in $(seq "$batches"); do
    expected="$expected$(printf 'RNN%.0s' $(seq 500))SA"
done

start_paused "paused reader"
"$xwindow" ping 'Trivarro!' 1 || fail "paused reader: the window does not answer"
# The game's standard output is the pipe the shell opened; its flags are the
# shell's too, and stay blocking.
flags=$(sed -n 's/^flags:[[:space:]]*//p' "/proc/$pid/fdinfo/1")
[ $((0$flags & 04000)) = 0 ] || fail "paused reader: standard output made non-blocking ($flags)"
"$xwindow" close 'Trivarro!'
"$xwindow" gone 'Trivarro!' 1 || fail "paused reader: the window stays after its close"
kill -0 "$pid" 2>/dev/null || fail "paused reader: ended before its trace was read"
cat <&3 >"$work/out"
exec 3<&-
reap "$pid" 10
[ "$status" = 0 ] || fail "paused reader: ended with status $status"
[ "$(shape "$work/out")" = "$expected" ] ||
    fail "paused reader: trace not whole and in order ($(wc -l <"$work/out") lines)"
expect_quiet "paused reader"
echo "ok: paused reader ($(wc -l <"$work/out") lines)"

# Asked to end while the reader pauses: it ends within a second.
start_paused "SIGTERM, paused reader"
kill -s TERM "$pid"
reap "$pid" 1
[ "$status" != hung ] || fail "SIGTERM with a paused reader did not end the game"
exec 3<&-
expect_quiet "SIGTERM, paused reader"
echo "ok: SIGTERM, paused reader (status $status)"

# No display to be had: one line on standard error and status 1.
for display in unset :97; do
    if [ "$display" = unset ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
            "$game" >"$work/out" 2>"$work/err"
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$game" >"$work/out" \
            2>"$work/err"
    fi
    status=$?
    [ "$status" = 1 ] || fail "no display ($display): ended with status $status"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "no display ($display): $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "no display ($display): traced $(cat "$work/out")"
    echo "ok: no display ($display): $(cat "$work/err")"
done

finish 13
