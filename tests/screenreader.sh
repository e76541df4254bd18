#!/bin/sh
# The game as a blind player hears it: Debian's Orca screen reader, run on a
# session bus, an accessibility bus and a virtual X display of the test's own,
# with its debug log recording all it would say. One game is played by mouse
# and one by keyboard, the score is reset and a batch is played; what Orca
# said is checked against the trace, which tells what the window showed.
#   screenreader.sh TRIVARRO XWINDOW
set -u
game=$1
xwindow=$2
for tool in orca dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || {
        echo "no screen reader to test with: $tool is not installed"
        exit 0
    }
done
. "$(dirname "$0")/scriptlib.sh"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local"
# Orca talks to speech-dispatcher, which will not start without a sound
# device: give it ALSA's null device, which takes any sound and plays none.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
{
    cat /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "alsa"'
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

if [ -z "${TRIVARRO_IN_SESSION:-}" ]; then
    TRIVARRO_IN_SESSION=1 dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        xvfb-run -a -s "-screen 0 1024x768x24 -noreset" sh "$@" >"$0/session.out" 2>&1
        status=$?
        cat "$0/session.out"
        exit "$status"
    ' "$work" "$0" "$game" "$xwindow" 2>/dev/null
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

orca --user-prefs "$work/orca-prefs" --debug-file "$log" >"$work/orca.out" 2>&1 &
orca=$!
tries=0
until grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 300 ] || {
        echo "Orca did not start:"
        cat "$work/orca.out"
        tail -20 "$log"
        exit 1
    }
    sleep 0.1
done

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
kill "$orca" 2>/dev/null
wait "$orca" 2>/dev/null
# Orca started speech-dispatcher; it goes too.
for pidfile in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
    [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
done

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
finish 2
