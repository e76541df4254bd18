#!/bin/sh
# Runs a command as a native Wayland client: starts weston's headless backend
# on a socket of its own (1366 x 768, a common laptop screen), runs the
# command on Qt's wayland platform, and stops weston again.
#   wayland-session.sh COMMAND [ARG ...]
set -u
command -v weston >/dev/null || {
    echo "no Wayland compositor: weston is not installed"
    exit 0
}
. "$(dirname "$0")/scriptlib.sh"
weston --backend=headless-backend.so --socket=trivarro-test --idle-time=0 \
    --width=1366 --height=768 >"$work/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$work"' EXIT
until_started 10 "$compositor" weston "$work/weston.log" test -S "$XDG_RUNTIME_DIR/trivarro-test" ||
    exit 1
WAYLAND_DISPLAY=trivarro-test QT_QPA_PLATFORM=wayland "$@"
