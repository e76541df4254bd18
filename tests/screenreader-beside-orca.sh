#!/bin/sh
# The screen-reader test beside a player's own Orca: an Orca of the same user
# (here one with a throwaway home, on a session bus and a virtual display of
# its own) runs while the test runs. The test must pass, and that Orca must
# still run afterwards, the same process, having heard nothing of the game.
#   screenreader-beside-orca.sh TRIVARRO XWINDOW
set -u
for tool in orca dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || {
        echo "no screen reader to test with: $tool is not installed"
        exit 0
    }
done
here=$(dirname "$0")
. "$here/scriptlib.sh"

if [ -z "${TRIVARRO_PLAYERS_ORCA:-}" ]; then
    TRIVARRO_PLAYERS_ORCA=1 dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        sh "$0" 1024x768 sh "$1" "$2" "$3"
    ' "$here/x-session.sh" "$0" "$1" "$2"
    exit $?
fi

# An Orca of this user that runs in this process namespace and that no other
# run of this test started: the player's own, where one runs. (Another test
# run's screen-reader test runs its Orca in a namespace of its own.)
own_orca() {
    for other in $(pgrep -u "$(id -u)" -x orca); do
        if [ "$(readlink "/proc/$other/ns/pid")" = "$(readlink /proc/self/ns/pid)" ] &&
            ! tr '\0' '\n' 2>/dev/null <"/proc/$other/environ" | grep -qx TRIVARRO_PLAYERS_ORCA=1; then
            echo "$other"
            return
        fi
    done
}

# Whether no Orca of this user runs, in any process namespace.
no_orca_of_this_user() {
    ! pgrep -u "$(id -u)" -x orca >/dev/null
}

orca_home
log="$work/players-orca.log"
orca=$(own_orca)
ours=
if [ -n "$orca" ]; then
    echo "beside the Orca that runs already (process $orca)"
else
    # Orca will not start while any other Orca of this user runs, even in
    # another test run's namespace: such a one ends within a minute.
    attempts=0
    until start_orca "$log" >"$work/start.out"; do
        attempts=$((attempts + 1))
        echo "waiting for another Orca of this user to end"
        [ "$attempts" -le 3 ] && wait_for 120 no_orca_of_this_user || {
            cat "$work/start.out"
            exit 1
        }
    done
    ours=1
    echo "the player's Orca runs (process $orca)"
fi
started=$(cut -d' ' -f22 "/proc/$orca/stat")

sh "$here/screenreader.sh" "$1" "$2" >"$work/test.out" 2>&1
status=$?
sed 's/^/    /' "$work/test.out"
[ "$status" = 0 ] || fail "the screen-reader test failed beside another Orca (status $status)"
! grep -q '^no screen reader to test with' "$work/test.out" || fail "the screen-reader test skipped"
kill -0 "$orca" 2>/dev/null &&
    [ "$(cut -d' ' -f22 "/proc/$orca/stat" 2>/dev/null)" = "$started" ] ||
    fail "the player's Orca was stopped or replaced"
if [ -n "$ours" ]; then
    ! grep -q "SPEECH OUTPUT: '.*\(Door\|Trivarro\|Select a door\)" "$log" ||
        fail "the player's Orca heard the test's game"
    stop_orca
fi
finish 4
