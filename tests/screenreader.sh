#!/bin/sh
# The game as a blind player hears it: Debian's Orca screen reader, run on a
# session bus, an accessibility bus and a virtual X display of the test's own,
# with its debug log recording all it would say. One game is played by mouse
# and one by keyboard, the score is reset and a batch is played; what Orca
# said is checked against the trace, which tells what the window showed.
#
# Orca refuses to start while another Orca of the same user runs anywhere on
# the machine (a player's own, or a second test run's), and its --replace
# would stop that one. So the test's Orca runs where it sees no other
# process: in a process namespace of its own (unshare, as an unprivileged
# user too), which also ends every process the test started when it ends.
#   screenreader.sh TRIVARRO XWINDOW
set -u
game=$1
xwindow=$2
for tool in orca dbus-run-session Xvfb unshare /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || {
        echo "no screen reader to test with: $tool is not installed"
        exit 0
    }
done
namespace="unshare --user --map-root-user --pid --fork --kill-child --mount-proc"
if [ -z "${TRIVARRO_OWN_PROCESSES:-}" ]; then
    $namespace true 2>/dev/null || {
        echo "no screen reader to test with: this system gives no process namespace (unshare)"
        exit 0
    }
    TRIVARRO_OWN_PROCESSES=1 exec $namespace sh "$0" "$@"
fi
. "$(dirname "$0")/scriptlib.sh"
orca_home

if [ -z "${TRIVARRO_IN_SESSION:-}" ]; then
    TRIVARRO_IN_SESSION=1 dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        sh "$1" 1024x768 sh "$2" "$3" "$4" >"$0/session.out" 2>&1
        status=$?
        cat "$0/session.out"
        exit "$status"
    ' "$work" "$(dirname "$0")/x-session.sh" "$0" "$game" "$xwindow" 2>/dev/null
    exit $?
fi

log="$work/orca.log"
# What Orca spoke as notifications, one a line.
spoken() {
    sed -n "s/^.*SPEECH OUTPUT: 'notification \\(.*\\)'{.*$/\\1/p" "$log"
}
# Gives Orca time to take in what the last move changed before the next
# one. (Its log is written in blocks, so it cannot be watched line by line.)
settle() {
    sleep 1.5
}

start_orca "$log" || exit 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/trace" 2>"$work/err" &
pid=$!
w='Trivarro!'
game_ready "$xwindow" "$w" || fail "no window"
# shellcheck disable=SC2086
{
    # A game by mouse, switching, the answer a few milliseconds after the
    # pick, faster than Orca reads; Reset Stats; Play Again.
    "$xwindow" click "$w" $door1_at && sleep 0.005 && "$xwindow" click "$w" $yes_at && settle
    "$xwindow" click "$w" $reset_at && settle
    "$xwindow" click "$w" $play_again_at && settle
    # A game by keyboard, staying: focus is on door 1 after Play Again.
    "$xwindow" key "$w" space && settle
    "$xwindow" key "$w" Tab space && settle
    "$xwindow" key "$w" space && settle
    # A batch of 500, always switching.
    "$xwindow" click "$w" $switch_at && settle
}
"$xwindow" close "$w"
wait "$pid"

# A batch in German, played by keys: from door 1 the Tab key reaches Switch.
# Orca takes a moment to find a new program on the bus, longer on a busy
# machine, and reads a notification only while its window is there.
LANGUAGE=de QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/trace-de" 2>"$work/err" &
pid=$!
game_ready "$xwindow" "$w" || fail "no window in German"
settle && settle
"$xwindow" key "$w" Tab Tab Tab space && settle && settle && settle
"$xwindow" close "$w"
wait "$pid"
stop_orca

# What each announcement should be, from the trace.
awk '
function result(won) { return won ? "YOU WON A CAR!" : "YOU LOSE!" }
function score(   percent) {
    percent = wins + losses ? sprintf("%.0f", 100 * wins / (wins + losses)) : 0
    return "Wins " wins ", Losses " losses ", Win % " percent "%"
}
function picked(removed, target) {
    return "Door #1 selected. #" removed " removed. Would you like to switch to door #" target "?"
}
/^Answer: /    { game++; prize[game] = $NF }
/^Removed: /   { removed[game] = $NF }
/^New Guess: / { target[game] = $NF; final = $NF }
game > 2 && /^New Guess: / && seen[NR - 1] == "guess" { won = (final == prize[3]); batchWins += won }
{ seen[NR] = /^New Guess: / ? "guess" : "" }
END {
    wins = (target[1] == prize[1]); losses = 1 - wins
    print picked(removed[1], target[1])
    print result(wins) " " score()
    wins = 0; losses = 0
    print score()
    print "Select a door:"
    print picked(removed[2], target[2])
    won = (prize[2] == 1); wins = won; losses = 1 - won
    print result(won) " " score()
    print "Select a door:"
    lastWon = (target[3] == prize[3])
    wins += batchWins; losses = 501 - wins
    print result(lastWon) " " score()
}' "$work/trace" >"$work/expected"
# What the German batch should say: its last result and the score.
awk '
/^Answer: /    { prize = $NF }
/^Removed: /   { games++ }
/^New Guess: / { final[games] = $NF }
END {
    for (game = 1; game <= games; game++) wins += (final[game] == prize)
    won = (final[games] == prize)
    printf "%s Siege %d, Niederlagen %d, Siegquote %.0f%%\n",
        won ? "DU HAST EIN AUTO GEWONNEN!" : "DU HAST VERLOREN!", wins, games - wins,
        100 * wins / games
}' "$work/trace-de" >>"$work/expected"
spoken >"$work/spoken"
if cmp -s "$work/expected" "$work/spoken"; then
    echo "Orca said, as notifications:"
    sed 's/^/    /' "$work/spoken"
else
    fail "Orca's notifications differ from the window's: expected, then spoken:"
    cat "$work/expected"
    echo "--"
    cat "$work/spoken"
fi
echo "Orca's full speech for the game:"
sed -n "s/^.*SPEECH OUTPUT: '\\(.*\\)'{.*$/    \\1/p" "$log"
[ "$(grep -c '^Removed: ' "$work/trace")" = 502 ] || fail "trace: not 2 games and a batch"
[ "$(grep -c '^Removed: ' "$work/trace-de")" = 500 ] || fail "German trace: not a batch"
finish 3
