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
runtime=$(mktemp -d)
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
weston --backend=headless-backend.so --socket=trivarro-test --idle-time=0 \
    --width=1366 --height=768 >"$runtime/weston.log" 2>&1 &
compositor=$!
tries=0
until [ -S "$runtime/trivarro-test" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$compositor" 2>/dev/null; then
        echo "weston did not start:"
        cat "$runtime/weston.log"
        exit 1
    fi
    sleep 0.1
done
WAYLAND_DISPLAY=trivarro-test QT_QPA_PLATFORM=wayland "$@"
