#!/bin/sh
# Runs a test suite built for Windows under wine, on a virtual X server of
# its own with Qt's windows platform plugin, in a Wine prefix of its own;
# Qt's and MinGW's DLLs are found where they are, through wine's path.
#   wine-suite.sh WINE64 QT_FOR_WINDOWS SUITE.exe [ARG ...]
set -u
wine=$1
qt=$2
suite=$3
shift 3
. "$(dirname "$0")/scriptlib.sh"

windows_path() {
    echo "Z:$1" | tr / '\\'
}
path=$(windows_path "$qt/bin")
for runtime in libstdc++-6.dll libwinpthread-1.dll; do
    path="$path;$(windows_path "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime)")")"
done
start_wine "$wine" 1366x768 || exit 1
# Qt's variables go into the prefix's environment (HKCU\Environment), which
# wine passes on to its programs: wine 10 does not pass on the QT_ variables
# of the Unix environment. Whether they reach a program there, it says.
for variable in "QT_PLUGIN_PATH=$(windows_path "$qt/plugins")" QT_QPA_PLATFORM=windows; do
    "$wine" reg add 'HKCU\Environment' /v "${variable%%=*}" /t REG_SZ /d "${variable#*=}" /f \
        >/dev/null 2>&1
    seen=$("$wine" cmd /c echo "%${variable%%=*}%" 2>/dev/null | tr -d '\r')
    if [ "$seen" != "${variable#*=}" ]; then
        echo "FAIL: ${variable%%=*} does not reach programs under wine: $seen"
        exit 1
    fi
    echo "${variable%%=*} reaches programs under wine: $seen"
done
# Qt Test's own output does not reach a pipe under wine; it goes to a file.
WINEPATH=$path "$wine" "$suite" -o "$(windows_path "$work/results.txt"),txt" "$@" 2>"$work/err"
status=$?
cat "$work/results.txt" 2>/dev/null || cat "$work/err"
exit "$status"
