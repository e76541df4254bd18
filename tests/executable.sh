#!/bin/sh
# The real program on a real X display (run under xvfb-run): its first trace
# line, and how it ends whatever happens to its standard output. STALL is a
# library that, preloaded, makes the end of its connection to the display
# stall (stallteardown.cpp).
#   executable.sh TRIVARRO XWINDOW STALL
set -u
game=$1
xwindow=$2
stall=$3
. "$(dirname "$0")/scriptlib.sh"
# The batch buttons, and Exit, are reached by the names a screen reader
# gives them.
start_accessibility || exit 1

passes=0
ok() {
    echo "ok: $*"
    passes=$((passes + 1))
}

expect_quiet() {
    [ ! -s "$work/err" ] || fail "$1 wrote to standard error: $(cat "$work/err")"
}

batch=$(printf 'RNN%.0s' $(seq 500))

# Plays the keys that follow in the game's window: each a key as xwindow
# names it, or @ and the English name of a button, which gets the focus by
# the name it has in the language $case_language (empty: English).
play() {
    local pending=""
    for key in "$@"; do
        case $key in
        @*)
            # shellcheck disable=SC2086
            [ -z "$pending" ] || "$xwindow" key 'Trivarro!' $pending
            pending=""
            reach "$(translated "${case_language:-en}" "${key#@}")"
            ;;
        *) pending="$pending $key" ;;
        esac
    done
    # shellcheck disable=SC2086
    [ -z "$pending" ] || "$xwindow" key 'Trivarro!' $pending
}

# One run of the game, as a case of the table below ($name ... $said) gives
# it: started with the environment $environment (arguments to env, or -),
# the command line $arguments (or -) and its standard output as $output
# says (file, closed, full); where a window is expected, the keys $keys (or
# -) played once it is ready, then ended as $ending says (close: from its
# frame; TERM: by that signal; else the keys to press; -: no window is
# expected). Expects the exit status $exits, the trace's shape
# $trace (-: not looked at) and on standard error $said, a pattern (empty:
# nothing).
run_case() {
    failed=$failures
    [ "$environment" != - ] || environment=
    [ "$arguments" != - ] || arguments=
    case_language=$(echo "$environment" | sed -n 's/.*LANGUAGE=\([^ ]*\).*/\1/p')
    : >"$work/out"
    # shellcheck disable=SC2086
    case $output in
    file) env $environment "$game" $arguments >"$work/out" 2>"$work/err" & ;;
    closed) env $environment "$game" $arguments >&- 2>"$work/err" & ;;
    full) env $environment "$game" $arguments >/dev/full 2>"$work/err" & ;;
    esac
    pid=$!
    if [ "$ending" != - ]; then
        game_ready "$xwindow" 'Trivarro!' || fail "$name: no window"
        # shellcheck disable=SC2086
        [ "$keys" = - ] || { play $keys && "$xwindow" ping 'Trivarro!' 5; }
        # shellcheck disable=SC2086
        if [ "$ending" = close ]; then
            "$xwindow" close 'Trivarro!'
        elif [ "$ending" = TERM ]; then
            kill -s TERM "$pid"
        else
            "$xwindow" key 'Trivarro!' $ending
        fi
    fi
    reap "$pid" 10
    [ "$status" = "$exits" ] || fail "$name: ended with status $status"
    [ "$trace" = - ] || traced "$trace" "$work/out" ||
        fail "$name: trace not as expected ($(wc -l <"$work/out") lines: $(head -c 60 "$work/out"))"
    # shellcheck disable=SC2254
    case $(cat "$work/err") in
    $said) ;;
    *) fail "$name: said $(cat "$work/err")" ;;
    esac
    [ "$failures" != "$failed" ] || ok "$name$([ -s "$work/err" ] && echo ": $(cat "$work/err")")"
}

# How the game ends, whatever happens to its standard output: status 0 and
# the whole trace, closed from its frame, by Exit, or by the quit and close
# keys; in the player's language a game and a batch by keys trace as in
# English, for the trace is not the player's to read; without a display
# (Qt's options given or not), or without the platform plugin asked for, one
# line in the player's language and status 1; Qt's own options on its command line taken as Qt's; and where
# the end of its connection to the display stalls, it ends all the same.
# (@Switch and @Exit: the button of that name gets the focus.)
#   name | environment | arguments | output | keys | ending | exits | trace | said
printf 'QPushButton { font-weight: bold; }\n' >"$work/plain.qss"
# (AddressSanitizer's runtime checks that it comes first, which it cannot
# where a library is preloaded.)
stalled="LD_PRELOAD=$stall ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
while IFS='|' read -r name environment arguments output keys ending exits trace said; do
    run_case </dev/null
done <<CASES
closed from its frame|-|-|file|-|close|0|A|
Exit pressed|-|-|file|1 y @Exit|space|0|ARNN|
closed while deciding|-|-|file|1|close|0|ARN|
standard output closed|-|-|closed|-|close|0|-|
standard output on a full disk|-|-|full|-|close|0|-|trivarro: the trace stopped at line 1: No space left on device
Ctrl+Q ends the game|-|-|file|@Switch space|Control_L+q|0|A$batch|
Ctrl+W ends the game|-|-|file|@Switch space|Control_L+w|0|A$batch|
Qt's own options on its command line|-|-platform xcb -style Fusion -stylesheet $work/plain.qss|file|1 y|Control_L+q|0|ARNN|
closed from its frame, its teardown stalled|$stalled|-|file|1 y|close|0|ARNN|
asked to end, its teardown stalled|$stalled|-|file|1 y|TERM|143|ARNN|
on a full disk, its teardown stalled|$stalled|-|full|-|close|0|-|trivarro: the trace stopped at line 1: No space left on device
a game by keys under LANG=C|-u LC_ALL -u LC_CTYPE LANG=C|-|file|1 y|Control_L+q|0|ARNN|
a game by keys under LC_ALL=C|LC_ALL=C|-|file|1 y|Control_L+q|0|ARNN|
a game and a batch by keys in German|LANGUAGE=de|-|file|1 y Control_L+n @Switch space|Control_L+q|0|ARNNSA$batch|
a game and a batch by keys in Japanese|LANGUAGE=ja|-|file|1 y Control_L+n @Switch space|Control_L+q|0|ARNNSA$batch|
a game and a batch by keys in Arabic|LANGUAGE=ar|-|file|1 y Control_L+n @Switch space|Control_L+q|0|ARNNSA$batch|
no display|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE|-|file|-|-|1||trivarro: cannot open a window: no display can be reached (DISPLAY is not set, WAYLAND_DISPLAY is not set)
no display, Qt's options given|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE|-style Fusion|file|-|-|1||trivarro: cannot open a window: no display can be reached (DISPLAY is not set, WAYLAND_DISPLAY is not set)
no display at :97|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97|-|file|-|-|1||trivarro: cannot open a window: no display can be reached (DISPLAY=:97, WAYLAND_DISPLAY is not set)
no display, in German|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE LANGUAGE=de|-|file|-|-|1||trivarro: kann kein Fenster öffnen: keine Anzeige erreichbar (DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY ist nicht gesetzt)
missing platform plugin|QT_QPA_PLATFORM=nonexistent|-|file|-|-|1||trivarro: cannot open a window: Could not find the Qt platform plugin "nonexistent"*
CASES
case_language=

# The window shows the application's icon from its first frame on, at the
# sizes a title bar draws, and soon after at every size the desktop uses.
every_icon() {
    icons=$("$xwindow" icons 'Trivarro!')
    for size in 16x16 32x32 48x48 64x64; do
        case " $icons " in
        *" $size "*) ;;
        *) return 1 ;;
        esac
    done
}
"$game" >/dev/null 2>"$work/err" &
pid=$!
"$xwindow" wait 'Trivarro!' || fail "icon: no window"
first=$("$xwindow" icons 'Trivarro!')
case "$first" in
*16x16*32x32* | *32x32*16x16*) ;;
*) fail "the window is shown without its title bar's icon: $first" ;;
esac
game_ready "$xwindow" 'Trivarro!' || fail "icon: no answer"
wait_for 2 every_icon || fail "window icon without every size: $icons"
"$xwindow" close 'Trivarro!'
reap "$pid" 10
ok "window icon ($icons)"

# --help and --version answer without a display, and trace nothing; where
# their answer cannot be written (a full disk), they fail.
for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$option" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 0 ] || fail "$option: status $status"
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$option" >/dev/full 2>/dev/null &&
        fail "$option: status 0 on a full disk"
    expect_quiet "$option"
    ! shape "$work/out" | grep -q A || fail "$option: traced a game"
    [ "$option" = --version ] || grep -q 'man 6 trivarro' "$work/out" || fail "--help: no manual"
done
grep -Eqx 'trivarro [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || fail "--version: $(cat "$work/out")"
ok "--help and --version"

# --help, in every language the game speaks, is translated, key names too
# (Return and Space as the language's keyboards and manuals write them), and
# fits an 80-column terminal, a CJK character counting as two columns.
english=$("$game" --help)
wide=
for ts in "$(dirname "$0")"/../translations/trivarro_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#trivarro_}
    LANGUAGE=$language "$game" --help >"$work/out"
    width=$(LC_ALL=C.UTF-8 wc -L <"$work/out")
    [ "$width" -le 80 ] || wide="$wide $language ($width columns)"
    [ "$(cat "$work/out")" != "$english" ] || wide="$wide $language (in English)"
    ! LC_ALL=C grep -Eq '\<(Return|Space)\>' "$work/out" || wide="$wide $language (keys in English)"
done
if [ -z "$wide" ]; then
    ok "--help is translated and fits 80 columns in every language"
else
    fail "--help in:$wide"
fi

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
ok "reader gone"

# SIGTERM, SIGINT and SIGHUP from the session end it at once and quietly,
# with every line it traced already on its output. (Started with SIGHUP at
# its default, whatever this test was started with: a game started with it
# ignored keeps it so, below.)
for signal in TERM INT HUP; do
    mkfifo "$work/pipe"
    env --default-signal=HUP "$game" >"$work/pipe" 2>"$work/err" &
    pid=$!
    head -n 1 "$work/pipe" >"$work/first" &
    reader=$!
    "$xwindow" wait 'Trivarro!' || fail "SIG$signal: no window"
    kill -s "$signal" "$pid"
    reap "$pid" 3
    [ "$status" != hung ] || fail "SIG$signal did not end the game"
    wait "$reader"
    traced A "$work/first" || fail "SIG$signal: trace lost: $(cat "$work/first")"
    expect_quiet "SIG$signal"
    rm -f "$work/pipe"
    ok "SIG$signal"
done

# Each of them ends it by that signal itself, as the game's parent sees it
# (its wait status, not an exit with the signal's number, which a shell
# could not tell apart).
for signal in TERM INT HUP; do
    ended=$(env --default-signal=HUP python3 - "$xwindow" "$game" "$signal" <<'PYTHON'
import signal, subprocess, sys

xwindow, game, name = sys.argv[1:]
with subprocess.Popen([game], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as child:
    subprocess.run([xwindow, "wait", "Trivarro!"], timeout=30)
    child.send_signal(getattr(signal, "SIG" + name))
    try:
        code = child.wait(timeout=5)
    except subprocess.TimeoutExpired:
        child.kill()
        print("not at all")
        sys.exit()
print(f"by signal {signal.Signals(-code).name}" if code < 0 else f"with status {code}")
PYTHON
    )
    [ "$ended" = "by signal SIG$signal" ] || fail "SIG$signal ended the game $ended"
done
ok "SIGTERM, SIGINT and SIGHUP end it by the signal itself"

# Started with SIGHUP ignored (nohup, or a shell's trap), the game keeps it
# so: the player's choice, as a terminal that closes leaves it playing.
(
    trap '' HUP
    exec "$game" >/dev/null 2>"$work/err"
) &
pid=$!
"$xwindow" wait 'Trivarro!' || fail "SIGHUP ignored: no window"
kill -s HUP "$pid"
"$xwindow" ping 'Trivarro!' 2 && ! ended "$pid" || fail "SIGHUP ignored: the game ended on it"
"$xwindow" close 'Trivarro!'
reap "$pid" 10
[ "$status" = 0 ] || fail "SIGHUP ignored: ended with status $status"
ok "SIGHUP ignored stays ignored"

# A reader that pauses, like a pager nobody scrolls: the game plays on and
# answers the desktop while far more trace waits than a pipe holds.
batches=6
# Starts the game ($1 names the run) with its trace in a pipe that nobody
# reads yet (fd 3), and with the environment that follows (NAME=value ...),
# and plays $batches Switch batches.
start_paused() {
    local name=$1
    shift
    rm -f "$work/paused"
    mkfifo "$work/paused"
    env "$@" "$game" >"$work/paused" 2>"$work/err" &
    pid=$!
    exec 3<"$work/paused"
    game_ready "$xwindow" 'Trivarro!' || fail "$name: no window"
    for _ in $(seq "$batches"); do
        play @Switch space Control_L+n
    done
}

expected=A
for _ in $(seq "$batches"); do
    expected="$expected${batch}SA"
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
! wait_for 2 ended "$pid" || fail "paused reader: ended before its trace was read"
reads_whole_trace "paused reader" 0
expect_quiet "paused reader"
ok "paused reader ($(wc -l <"$work/out") lines)"

# The same where the teardown after the close stalls, and then (after 3 s)
# finds its connection to the display broken, which ends it as Xlib does,
# with exit(): the trace still reaches the reader whole, once it comes back,
# and the game ends as after any close.
# shellcheck disable=SC2086
start_paused "paused reader, teardown stalled" $stalled STALLTEARDOWN_SECONDS=3
"$xwindow" close 'Trivarro!'
! wait_for 4 ended "$pid" || fail "paused reader, teardown stalled: ended before its trace was read"
reads_whole_trace "paused reader, teardown stalled" 0
expect_quiet "paused reader, teardown stalled"
ok "paused reader, teardown stalled ($(wc -l <"$work/out") lines)"

# Asked to end while the reader pauses: it ends within a second.
start_paused "SIGTERM, paused reader"
kill -s TERM "$pid"
reap "$pid" 1
[ "$status" != hung ] || fail "SIGTERM with a paused reader did not end the game"
exec 3<&-
expect_quiet "SIGTERM, paused reader"
ok "SIGTERM, paused reader (status $status)"

# The X server goes away while the reader pauses: the reader still gets
# every line, in order, and the game ends with status 1 and says why. (An X
# server of the test's own, which it can kill.)
outer_display=$DISPLAY
start_xserver 800x600
start_paused "display lost"
"$xwindow" ping 'Trivarro!' 5 || fail "display lost: the window does not answer"
DISPLAY=$outer_display
kill "$xserver"
# The game notices while its reader still pauses.
wait_for 5 test -s "$work/err" || fail "display lost: nothing said while the reader paused"
reads_whole_trace "display lost" 1
grep -qx "trivarro: the connection to the display was lost" "$work/err" ||
    fail "display lost: said $(cat "$work/err")"
ok "display lost ($(wc -l <"$work/out") lines, status $status)"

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
    for _ in $(seq "$batches"); do
        play @Switch space Control_L+n
    done
    "$xwindow" ping 'Trivarro!' 5
    DISPLAY=$outer_display
    kill "$xserver"
    # Until the game or GTK notices, while the reader still pauses.
    wait_for 5 noticed "$pid"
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
    play @Switch space Control_L+n
done
"$xwindow" ping 'Trivarro!' 5 || fail "slow reader: the window does not answer"
: >"$work/out"
# The reader takes 4 KB, then pauses a little (its pace, not a wait), and so on.
while [ "$(dd bs=4096 count=1 status=none | tee -a "$work/out" | wc -c)" -gt 0 ]; do
    sleep 0.02
done <&3 &
reader=$!
wait_for 2 test -s "$work/out"
kill -s TERM "$pid"
reap "$pid" 1
[ "$status" = 143 ] || fail "SIGTERM, slow reader: ended with status $status"
wait "$reader"
exec 3<&-
[ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" = '\n' ] &&
    ! untraced "$work/out" | grep -v '^QStandardPaths' | grep -q . ||
    fail "SIGTERM, slow reader: a line torn or out of place"
ok "SIGTERM, slow reader ($(wc -l <"$work/out") lines, status $status)"

# Standard output on a small disk that fills up and later has room again:
# every line in the file is whole, and the game says where the trace stopped.
# (Mounting a file system of the test's own needs root.)
mkdir "$work/small"
if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=16k tmpfs "$work/small" 2>/dev/null; then
    head -c 12000 /dev/zero >"$work/small/filler"
    "$game" >"$work/small/trace" 2>"$work/err" &
    pid=$!
    game_ready "$xwindow" 'Trivarro!' || fail "full disk: no window"
    play @Switch space
    "$xwindow" ping 'Trivarro!' 5
    rm "$work/small/filler"
    play Control_L+n @Switch space
    "$xwindow" ping 'Trivarro!' 5
    "$xwindow" close 'Trivarro!'
    reap "$pid" 10
    cp "$work/small/trace" "$work/out"
    umount "$work/small"
    lines=$(wc -l <"$work/out")
    [ "$status" = 0 ] || fail "full disk: ended with status $status"
    # The trace of the batch, up to some line.
    case "A$batch" in
    "$(shape "$work/out")"*) [ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" = '\n' ] ;;
    *) false ;;
    esac || fail "full disk: not whole lines in order: $(tail -c 40 "$work/out")"
    grep -qx "trivarro: the trace stopped at line $((lines + 1)): No space left on device" \
        "$work/err" || fail "full disk: said $(cat "$work/err")"
    ok "full disk ($lines lines kept; $(cat "$work/err"))"
else
    ok "full disk: skipped, as mounting a small file system needs root"
fi

finish $((passes + failures))
