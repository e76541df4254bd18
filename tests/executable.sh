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
# from outside, and expects status 0.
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
    expect_quiet "$1"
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
closes_cleanly "standard output on a full disk" full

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

# SIGTERM and SIGINT from the session end it at once and quietly, with every
# line it traced already on its output.
for signal in TERM INT; do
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

finish 8
