#!/bin/sh
# Runs a command on a virtual X server of its own, WIDTHxHEIGHT, and stops
# the server after it. The server picks a free display number itself, so
# that test runs started at the same time never share one.
#   x-session.sh WIDTHxHEIGHT COMMAND [ARG ...]
set -u
size=$1
shift
. "$(dirname "$0")/scriptlib.sh"
start_xserver "$size" || exit 1
"$@"
status=$?
kill "$xserver" 2>/dev/null
wait "$xserver" 2>/dev/null
exit "$status"
