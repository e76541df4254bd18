#!/bin/sh
# The game under a Wayland compositor that draws its clients' title bars
# (sway, headless, on a socket of its own), started as a launcher or a
# compositor may start it, with its connection already made (PASSSOCKET):
# one title bar, the compositor's, under Qt's theme and under GNOME's; the
# window known by its launcher's id; the game played by keys (wtype), closed
# by the compositor, with status 0 and the whole trace. sway refuses to
# run as root: as root, the test runs as the unprivileged user nobody, with
# copies of the programs in a folder of its own.
#   sway-session.sh TRIVARRO TST_TITLEBAR PASSSOCKET
set -u
for tool in sway wtype swaymsg; do
    command -v "$tool" >/dev/null || {
        echo "no sway to test with: $tool is not installed"
        exit 0
    }
done
. "$(dirname "$0")/scriptlib.sh"
chmod 755 "$work"
mkdir "$work/bin"
cp "$1" "$2" "$3" "$(dirname "$0")/scriptlib.sh" "$work/bin/"
cat >"$work/bin/session.sh" <<'SESSION'
set -u
bin=$(dirname "$0")
game=$bin/trivarro
suite=$bin/tst_titlebar
passsocket=$bin/passsocket
. "$bin/scriptlib.sh"
export HOME="$work/home"
mkdir -p "$HOME"
printf 'output HEADLESS-1 resolution 1366x768\ndefault_border normal\n' >"$HOME/config"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 sway -c "$HOME/config" >"$work/sway.log" 2>&1 &
compositor=$!
has_socket() { socket=$(ls "$XDG_RUNTIME_DIR" 2>/dev/null | grep -x 'wayland-[0-9]*'); }
until_started 10 "$compositor" sway "$work/sway.log" has_socket || exit 1
export WAYLAND_DISPLAY=$socket SWAYSOCK
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)

# The window suite's title bar: none of the window's own below sway's.
bounded 120 "$work/suite.log" env QT_QPA_PLATFORM=wayland TRIVARRO_COMPOSITOR_DRAWS_TITLE_BARS=1 \
    "$passsocket" "$suite" drawsATitleBarWithoutMaximise
case $? in
0) ;;
124) fail "the title bar: tst_titlebar hung" ;;
*) fail "the title bar: $(grep -E '^(FAIL|   Loc|   Actual|   Expected)' "$work/suite.log")" ;;
esac
grep -E '^(Totals|SKIP)' "$work/suite.log"

# Types each key in turn, as a player does, through a keyboard of wtype's
# own: a key (wtype -k NAME), Ctrl+a key (ctrl+NAME), or a character. (Each
# wtype brings a new keyboard, whose keys the window takes only once it has
# been told of it: wtype waits a moment before it types.)
keys() {
    for key in "$@"; do
        case $key in
        ctrl+*) wtype -s 300 -M ctrl "${key#ctrl+}" -m ctrl ;;
        ?) wtype -s 300 "$key" ;;
        *) wtype -s 300 -k "$key" ;;
        esac
    done
}

batch=$(printf 'RNN%.0s' $(seq 500))
# (Switch is reached by its name on the accessibility bus.)
start_accessibility || exit 1
for theme in gtk3 qt; do
    : >"$work/out"
    if [ "$theme" = gtk3 ]; then
        env QT_QPA_PLATFORM=wayland QT_QPA_PLATFORMTHEME=gtk3 XDG_CURRENT_DESKTOP=GNOME \
            "$passsocket" "$game" >"$work/out" 2>"$work/err" &
    else
        env -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=wayland "$passsocket" "$game" \
            >"$work/out" 2>"$work/err" &
    fi
    pid=$!
    tries=0
    until [ "$(played "$work/out")" -gt 0 ]; do
        tries=$((tries + 1))
        [ "$tries" -le 50 ] || break
        keys 1
    done
    keys y ctrl+n
    reach Switch && keys space
    wait_for 5 traced "ARNNSA$batch" "$work/out"
    # The compositor matches the window to its launcher, and its icon, by
    # the window's application id.
    swaymsg -t get_tree >"$work/tree" 2>&1
    grep -q '"app_id": "org.trivarro.Trivarro"' "$work/tree" ||
        fail "$theme: the window's application id is not the launcher's:" \
            "$(grep -o '"app_id": "[^"]*"' "$work/tree" | sort -u | tr '\n' ' ')"
    swaymsg kill >"$work/kill.log" 2>&1 || echo "swaymsg kill: $(cat "$work/kill.log")"
    reap "$pid" 10
    [ "$status" = 0 ] || fail "$theme: closed by sway: ended with status $status"
    [ "$(shape "$work/out")" = "ARNNSA$batch" ] ||
        fail "$theme: played by keys: trace not whole ($(wc -l <"$work/out") lines)"
    quiet_but_for_qt "$work/err" || fail "$theme: said $(cat "$work/err")"
    echo "ok: $theme: handed its connection, played by keys, closed by sway"
done
kill "$compositor"
wait "$compositor"
finish 3
SESSION
if [ "$(id -u)" = 0 ]; then
    chmod -R a+rX "$work/bin"
    runuser -u nobody -- sh "$work/bin/session.sh"
else
    sh "$work/bin/session.sh"
fi
