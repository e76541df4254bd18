#!/bin/sh
# The real program on a real X display (run under xvfb-run): its first trace
# line, and how it ends whatever happens to its standard output.
#   executable.sh TRIVARRO XWINDOW
set -u
game=$1
xwindow=$2
. "$(dirname "$0")/scriptlib.sh"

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
# Exit, pressed after a game, and a close from the frame while the switch
# prompt is shown end the game too: status 0, nothing said, the trace whole.
for way in "Exit pressed" "closed while deciding"; do
    "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    game_ready "$xwindow" 'Trivarro!' || fail "$way: no window"
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $door1_at
    "$xwindow" ping 'Trivarro!' 5
    if [ "$way" = "Exit pressed" ]; then
        # shellcheck disable=SC2086
        "$xwindow" click 'Trivarro!' $yes_at
        "$xwindow" ping 'Trivarro!' 5
        # shellcheck disable=SC2086
        "$xwindow" click 'Trivarro!' $exit_at
        game_trace=ARNN
    else
        "$xwindow" close 'Trivarro!'
        game_trace=ARN
    fi
    reap "$pid" 10
    [ "$status" = 0 ] || fail "$way: ended with status $status"
    [ "$(shape "$work/out")" = "$game_trace" ] || fail "$way: trace $(cat "$work/out")"
    expect_quiet "$way"
    echo "ok: $way"
done

# The window shows the application's icon from its first frame on, at the
# sizes a title bar draws, and soon after at every size the desktop uses.
"$game" >/dev/null 2>"$work/err" &
pid=$!
"$xwindow" wait 'Trivarro!' || fail "icon: no window"
first=$("$xwindow" icons 'Trivarro!')
case "$first" in
*16x16*32x32* | *32x32*16x16*) ;;
*) fail "the window is shown without its title bar's icon: $first" ;;
esac
game_ready "$xwindow" 'Trivarro!' || fail "icon: no answer"
icons=
tries=0
while [ -z "$icons" ] && [ "$tries" -lt 20 ]; do
    sleep 0.1
    tries=$((tries + 1))
    icons=$("$xwindow" icons 'Trivarro!')
done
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

# Ctrl+Q (and Ctrl+W) end the game as Exit does: status 0, the whole trace.
for keys in Control_L+q Control_L+w; do
    "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    game_ready "$xwindow" 'Trivarro!' || fail "$keys: no window"
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $switch_at
    "$xwindow" key 'Trivarro!' "$keys"
    reap "$pid" 10
    [ "$status" = 0 ] || fail "$keys: ended with status $status"
    [ "$(shape "$work/out")" = "A$(printf 'RNN%.0s' $(seq 500))" ] ||
        fail "$keys: trace not whole ($(wc -l <"$work/out") lines)"
    expect_quiet "$keys"
    echo "ok: $keys ends the game"
done

# --help and --version answer without a display, and trace nothing.
for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$option" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 0 ] || fail "$option: status $status"
    expect_quiet "$option"
    ! grep -q '^Answer:' "$work/out" || fail "$option: traced a game"
    [ "$option" = --version ] || grep -q 'man 6 trivarro' "$work/out" || fail "--help: no manual"
done
grep -Eqx 'trivarro [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || fail "--version: $(cat "$work/out")"
echo "ok: --help and --version"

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

expected=A
for _ in $(seq "$batches"); do
    expected="$expected$(printf 'RNN%.0s' $(seq 500))SA"
done

# Reads what waits in the paused pipe, then expects the game ($1) to end with
# status $2 and the reader to have had every line, in order.
reads_whole_trace() {
    cat <&3 >"$work/out"
    exec 3<&-
    reap "$pid" 10
    [ "$status" = "$2" ] || fail "$1: ended with status $status"
    [ "$(shape "$work/out")" = "$expected" ] ||
        fail "$1: trace not whole and in order ($(wc -l <"$work/out") lines)"
}

start_paused "paused reader"
"$xwindow" ping 'Trivarro!' 1 || fail "paused reader: the window does not answer"
# The game's standard output is the pipe the shell opened; its flags are the
# shell's too, and stay blocking.
flags=$(sed -n 's/^flags:[[:space:]]*//p' "/proc/$pid/fdinfo/1")
[ $((0$flags & 04000)) = 0 ] || fail "paused reader: standard output made non-blocking ($flags)"
"$xwindow" close 'Trivarro!'
"$xwindow" gone 'Trivarro!' 1 || fail "paused reader: the window stays after its close"
# The reader comes back only seconds later: the game waits for it as long.
sleep 2
kill -0 "$pid" 2>/dev/null || fail "paused reader: ended before its trace was read"
reads_whole_trace "paused reader" 0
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

# The X server goes away while the reader pauses: the reader still gets
# every line, in order, and the game ends with status 1 and says why. (An X
# server of the test's own, which it can kill.)
outer_display=$DISPLAY
start_xserver 800x600
start_paused "display lost"
"$xwindow" ping 'Trivarro!' 5 || fail "display lost: the window does not answer"
DISPLAY=$outer_display
kill "$xserver"
sleep 2
reads_whole_trace "display lost" 1
grep -qx "trivarro: the connection to the display was lost" "$work/err" ||
    fail "display lost: said $(cat "$work/err")"
echo "ok: display lost ($(wc -l <"$work/out") lines, status $status)"

# The same under GNOME's platform theme, where GTK has a connection of its
# own to the display and may notice its loss before Qt does (then GTK ends
# the process at once unless the game hears it first). Which notices first
# varies from run to run, so the loss comes several times.
export HOME="$work/home"
mkdir -p "$HOME"
losses=8
whole=0
for run in $(seq "$losses"); do
    start_xserver 800x600
    rm -f "$work/paused"
    mkfifo "$work/paused"
    XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 "$game" >"$work/paused" 2>"$work/err" &
    pid=$!
    exec 3<"$work/paused"
    game_ready "$xwindow" 'Trivarro!' || fail "display lost under GTK, run $run: no window"
    # Batches by keys, which do not depend on where the theme's font puts
    # the buttons: from door 1 the Tab key reaches Switch.
    for _ in $(seq "$batches"); do
        "$xwindow" key 'Trivarro!' Tab Tab Tab space Control_L+n
    done
    "$xwindow" ping 'Trivarro!' 5
    DISPLAY=$outer_display
    kill "$xserver"
    sleep 1
    cat <&3 >"$work/out"
    exec 3<&-
    count_whole_loss "display lost under GTK, run $run" "$expected"
done
report_losses "display lost under GTK's theme"

# Asked to end while a slow reader takes a little at a time: gone within a
# second all the same, with no line torn, and with its standard error in the
# same pipe.
rm -f "$work/paused"
mkfifo "$work/paused"
"$game" >"$work/paused" 2>&1 &
pid=$!
exec 3<"$work/paused"
game_ready "$xwindow" 'Trivarro!' || fail "slow reader: no window"
for _ in $(seq 30); do
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $switch_at
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $play_again_at
done
"$xwindow" ping 'Trivarro!' 5 || fail "slow reader: the window does not answer"
: >"$work/out"
while [ "$(dd bs=4096 count=1 status=none | tee -a "$work/out" | wc -c)" -gt 0 ]; do
    sleep 0.02
done <&3 &
reader=$!
sleep 0.3
kill -s TERM "$pid"
reap "$pid" 1
[ "$status" = 143 ] || fail "SIGTERM, slow reader: ended with status $status"
wait "$reader"
exec 3<&-
[ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" = '\n' ] &&
    ! grep -Evx 'Answer: [123]|Removed: [123]|New Guess: [123]|----------' "$work/out" |
    grep -v '^QStandardPaths' | grep -q . ||
    fail "SIGTERM, slow reader: a line torn or out of place"
echo "ok: SIGTERM, slow reader ($(wc -l <"$work/out") lines, status $status)"

# Standard output on a small disk that fills up and later has room again:
# every line in the file is whole, and the game says where the trace stopped.
# (Mounting a file system of the test's own needs root.)
mkdir "$work/small"
if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=16k tmpfs "$work/small" 2>/dev/null; then
    head -c 12000 /dev/zero >"$work/small/filler"
    "$game" >"$work/small/trace" 2>"$work/err" &
    pid=$!
    game_ready "$xwindow" 'Trivarro!' || fail "full disk: no window"
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $switch_at
    "$xwindow" ping 'Trivarro!' 5
    rm "$work/small/filler"
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $play_again_at
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $switch_at
    "$xwindow" close 'Trivarro!'
    reap "$pid" 10
    cp "$work/small/trace" "$work/out"
    umount "$work/small"
    lines=$(wc -l <"$work/out")
    [ "$status" = 0 ] || fail "full disk: ended with status $status"
    # The trace of the batch, up to some line.
    case "A$(printf 'RNN%.0s' $(seq 500))" in
    "$(shape "$work/out")"*) [ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" = '\n' ] ;;
    *) false ;;
    esac || fail "full disk: not whole lines in order: $(tail -c 40 "$work/out")"
    grep -qx "trivarro: the trace stopped at line $((lines + 1)): No space left on device" \
        "$work/err" || fail "full disk: said $(cat "$work/err")"
    echo "ok: full disk ($lines lines kept; $(cat "$work/err"))"
else
    echo "ok: full disk: skipped, as mounting a small file system needs root"
fi

# A platform plugin that does not exist: Qt's reason, not a missing display.
QT_QPA_PLATFORM=nonexistent "$game" >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] && [ ! -s "$work/out" ] &&
    grep -q 'Could not find the Qt platform plugin "nonexistent"' "$work/err" ||
    fail "missing platform plugin: status $status: $(cat "$work/err")"
echo "ok: missing platform plugin: $(cat "$work/err")"

# In the player's language: a game by keys (door 1, yes, Ctrl+N), a batch by
# keys (from door 1 the Tab key reaches Switch) and Ctrl+Q, with the same
# trace as in English: the trace is not the player's to read.
for language in de ja ar; do
    LANGUAGE=$language "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    game_ready "$xwindow" 'Trivarro!' || fail "$language: no window"
    "$xwindow" key 'Trivarro!' 1 y Control_L+n Tab Tab Tab space Control_L+q
    reap "$pid" 10
    [ "$status" = 0 ] || fail "$language: ended with status $status"
    [ "$(shape "$work/out")" = "ARNNSA$(printf 'RNN%.0s' $(seq 500))" ] ||
        fail "$language: trace not whole or not as in English ($(head -c 60 "$work/out"))"
    expect_quiet "$language"
    echo "ok: a game and a batch by keys in $language"
done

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

finish 26
