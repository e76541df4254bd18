#!/bin/sh
# Runs a command as it would run on a desktop with a screen reader: a private
# D-Bus session with the accessibility bus up, a virtual X display, and Qt
# told to keep its accessibility bridge on.
#   a11y-session.sh COMMAND [ARG ...]
for tool in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || {
        echo "SKIP   : $tool is not installed"
        exit 0
    }
done
exec dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 sh "$0" 1024x768 "$@"
    status=$?
    kill "$launcher" 2>/dev/null
    exit "$status"
' "$(dirname "$0")/x-session.sh" "$@" 2>&1
