#!/bin/sh
# The game as a blind player hears it: Debian's Orca screen reader, run on a
# session bus, an accessibility bus and a virtual X display of the test's own,
# with its debug log recording all it would say. Two games are played by
# keys, the score is reset and a batch is played, then a game and a batch in
# German; what Orca said is checked against the trace, which tells what the
# window showed.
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
# Each thing Orca spoke, one a line. (Orca 43 logs "SPEECH OUTPUT:
# 'words'{...}", Orca 48 "SPEECH OUTPUT: 'words' {...}".)
speech() {
    sed -n "s/^.*SPEECH OUTPUT: '\\(.*\\)' \\{0,1\\}{.*$/\\1/p" "$log"
}
# What Orca spoke as notifications, one a line: Orca 43 says "notification"
# and the words at once, Orca 48 one after the other.
spoken() {
    speech | awk 'after { print; after = 0; next }
        $0 == "notification" { after = 1; next }
        /^notification / { print substr($0, 14) }'
}
# Whether Orca has spoken $1 notifications so far.
heard() {
    [ "$(spoken | wc -l)" -ge "$1" ]
}
# Whether Orca has found the game $1 times on the accessibility bus. (Orca 43
# names objects "[role | name]", Orca 48 "[role: 'name']".)
found_programs() {
    [ "$(grep -cE "children-changed:add for \[desktop frame(: '| \| )main'?\].*\[application(: '| \| )trivarro" "$log")" -ge "$1" ]
}
# Plays the keys that follow, then waits until Orca has taken in the move
# they make, its notification the $1th, before the next one.
move() {
    notifications=$1
    shift
    "$xwindow" key "$w" "$@"
    wait_for 10 heard "$notifications" || fail "Orca heard no notification $notifications"
}

start_orca "$log" || exit 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/trace" 2>"$work/err" &
pid=$!
w='Trivarro!'
game_ready "$xwindow" "$w" || fail "no window"
# A game switching, the answer a moment after the pick, faster than Orca
# reads; Reset Stats and Play Again, each reached by its name and pressed.
move 2 1 y
reach 'Reset Stats'
move 3 space
reach 'Play Again'
move 4 space
# A game by Space, staying (N): as Play Again goes, door 1 takes the focus;
# after the result, Play Again.
move 5 space
move 6 n
move 7 space
# A batch of 500, always switching: Switch, reached by its name.
reach Switch
move 8 space
"$xwindow" close "$w"
wait "$pid"

# In German, by keys: a game switching, Play Again and a batch. Orca takes a
# moment to find a new program on the bus, longer on a busy machine, and
# reads a notification only while its window is there. It finds the door
# that has the focus, then says the button the pick hands it, in German as
# the window shows them.
LANGUAGE=de QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/trace-de" 2>"$work/err" &
pid=$!
game_ready "$xwindow" "$w" || fail "no window in German"
wait_for 30 found_programs 2 || fail "Orca did not find the game in German"
move 9 1
# (Orca 43 logs "focus: for [push button | Tür 1]", Orca 48
# "state-changed:focused for [button: 'Tür 1']"; it says "Ja push button"
# or "Ja button.")
grep -qE "focus: for \[push button \| Tür 1\]|state-changed:focused for \[button: 'Tür 1'\]" "$log" ||
    fail "Orca did not hear of door 1 in German: $(grep -oE "focus(ed)?: for \[[^]]*" "$log" | tail -1)"
speech | grep -qiE '^ja (push )?button' || fail "Orca did not hear the Ja button"
move 10 y
move 11 Control_L+n
reach "$(translated de Switch)"
move 12 space
"$xwindow" close "$w"
wait "$pid"
stop_orca

# What each announcement should be, from the trace, a move a line.
moves "$work/trace" | awk '
function result(won) { return won ? "YOU WON A CAR!" : "YOU LOSE!" }
function score(   percent) {
    percent = wins + losses ? sprintf("%.0f", 100 * wins / (wins + losses)) : 0
    return "Wins " wins ", Losses " losses ", Win % " percent "%"
}
function picked(removed, target) {
    return "Door #1 selected. #" removed " removed. Would you like to switch to door #" target "?"
}
$1 == "A" { game++; prize[game] = $2 }
$1 == "R" { removed[game] = $2 }
$1 == "N" { target[game] = $2; final = $2 }
game > 2 && $1 == "N" && seen[NR - 1] == "guess" { won = (final == prize[3]); batchWins += won }
{ seen[NR] = $1 == "N" ? "guess" : "" }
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
}' >"$work/expected"
# What the German game and batch should say.
moves "$work/trace-de" | awk '
function result(won) { return won ? "DU HAST EIN AUTO GEWONNEN!" : "DU HAST VERLOREN!" }
function score(games) {
    return sprintf("Siege %d, Niederlagen %d, Siegquote %.0f\302\240%%", wins, games - wins,
        100 * wins / games)
}
$1 == "A" { answers++; prize[answers] = $2 }
$1 == "R" { games++; removed[games] = $2; drawn[games] = answers }
$1 == "N" { if (!(games in target)) target[games] = $2; final[games] = $2 }
END {
    printf "Tür 1 gewählt. Tür %d scheidet aus. Möchtest du zu Tür %d wechseln?\n", removed[1],
        target[1]
    won = (final[1] == prize[1]); wins = won
    print result(won) " " score(1)
    print "Wähle eine Tür:"
    for (game = 2; game <= games; game++) {
        won = (final[game] == prize[drawn[game]]); wins += won
    }
    print result(won) " " score(games)
}' >>"$work/expected"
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
speech | sed 's/^/    /'
[ "$(played "$work/trace")" = 502 ] || fail "trace: not 2 games and a batch"
[ "$(played "$work/trace-de")" = 501 ] || fail "German trace: not a game and a batch"
finish 3
