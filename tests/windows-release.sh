#!/bin/sh
# The Windows release as a player gets it: made by scripts/package-windows,
# unpacked into an empty folder and played under wine, in a Wine prefix of
# its own with nothing else on its path (no Qt, no MinGW), on a virtual X
# server: a game by keys, a 500-game batch by mouse, Play Again, Ctrl+Q.
#   windows-release.sh SOURCE_DIR BUILD_DIR QT_FOR_WINDOWS XWINDOW WINE64
set -u
source_dir=$1
build=$2
qt=$3
xwindow=$4
wine=$5
. "$(dirname "$0")/scriptlib.sh"

TRIVARRO_QT_WINDOWS=$qt "$source_dir/scripts/package-windows" "$build" >"$work/package.log" 2>&1 || {
    cat "$work/package.log"
    exit 1
}
zip=$(tail -n 1 "$work/package.log")
echo "made $(basename "$zip"), $(wc -c <"$zip") bytes"

# One folder, with the program, exactly the DLLs and plugins it loads, the
# licences and a README; what is wrong with it, if anything.
zip_problems() {
    [ "$unpacked" = 0 ] || echo "the ZIP does not unpack"
    [ "$(ls "$work/player")" = "$(basename "$folder")" ] || echo "not one folder: $(ls "$work/player")"
    [ "$dlls" = "./Qt6Core.dll ./Qt6Gui.dll ./Qt6Widgets.dll ./libgcc_s_seh-1.dll ./libstdc++-6.dll \
./libwinpthread-1.dll ./platforms/qwindows.dll ./styles/qwindowsvistastyle.dll " ] ||
        echo "DLLs: $dlls"
    for file in trivarro.exe README.txt LICENSE.txt licences/Qt.txt licences/MinGW-w64.txt; do
        [ -s "$folder/$file" ] || echo "not in the ZIP: $file"
    done
    file "$folder/trivarro.exe" | grep -q 'PE32+ executable (GUI) x86-64' ||
        echo "trivarro.exe: $(file "$folder/trivarro.exe")"
    version=$(strings -el "$folder/trivarro.exe" | grep -A1 -x ProductVersion | tail -n 1)
    [ "$version" = "$(basename "$zip" | sed 's/^trivarro-\(.*\)-windows-x64.zip$/\1/')" ] ||
        echo "version resource: $version"
    # Its application manifest, resource 1 of type 24, as Windows reads it
    # before the program starts: Windows 10 and 11, sharp on every screen,
    # the player's own rights, UTF-8.
    x86_64-w64-mingw32-objdump -p "$folder/trivarro.exe" |
        grep -A2 'Entry: ID: 0x000018' | grep -q 'Entry: ID: 0x000001' ||
        echo "trivarro.exe has no application manifest"
    for setting in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
        '>PerMonitorV2</dpiAwareness>' '<requestedExecutionLevel level="asInvoker"' \
        '>UTF-8</activeCodePage>'; do
        strings "$folder/trivarro.exe" | grep -qF "$setting" ||
            echo "trivarro.exe's manifest lacks $setting"
    done
    grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/licences/Qt.txt" || echo "no LGPL in Qt.txt"
    grep -q 'SmartScreen' "$folder/README.txt" || echo "README.txt does not mention SmartScreen"
}
mkdir "$work/player"
(cd "$work/player" && unzip -q "$zip")
unpacked=$?
folder="$work/player/$(basename "$zip" .zip)"
dlls=$( (cd "$folder" 2>/dev/null && find . -name '*.dll') | sort | tr '\n' ' ')
problems=$(zip_problems)
if [ -n "$problems" ]; then
    fail "$problems"
else
    echo "ok: the ZIP: $dlls"
fi

start_wine "$wine" 1024x768

# Where the Windows style puts the Switch and Play Again buttons under wine.
switch_at="163 351"
play_again_at="163 390"
# Wine's windows answer no ping: each step waits for the trace to show it.
traced() {
    tries=0
    until [ "$(wc -l <"$work/out")" -ge "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 200 ] || return 1
        sleep 0.1
    done
}
(
    cd "$folder" && env -u WINEPATH PATH=/usr/bin:/bin "$wine" trivarro.exe >"$work/out" 2>"$work/err"
    echo $? >"$work/status"
) &
game=$!
# A game by keys, a batch by mouse, Play Again by mouse, then Ctrl+Q; what
# went wrong first, if anything.
play() {
    "$xwindow" wait 'Trivarro!' 60 >/dev/null && traced 1 || {
        echo "no window"
        return
    }
    "$xwindow" key 'Trivarro!' 1 y Control_L+n
    traced 6 || {
        echo "the game by keys: $(cat "$work/out")"
        return
    }
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $switch_at
    traced 1506 || {
        echo "the batch: $(wc -l <"$work/out") trace lines"
        return
    }
    # shellcheck disable=SC2086
    "$xwindow" click 'Trivarro!' $play_again_at
    traced 1508 || {
        echo "Play Again: $(tail -n 2 "$work/out")"
        return
    }
    "$xwindow" key 'Trivarro!' Control_L+q
}
problem=$(play)
[ -z "$problem" ] || "$wineserver" -k # the game, if it still runs
wait "$game"
status=$(cat "$work/status" 2>/dev/null)
shape=$(sed -e 's/^Answer: [123]$/A/' -e 's/^----------$/S/' -e 's/^Removed: [123]$/R/' \
    -e 's/^New Guess: [123]$/N/' "$work/out" | tr -d '\n')
if [ -n "$problem" ]; then
    fail "$problem (status $status; standard error: $(cat "$work/err"))"
elif [ "$status" != 0 ]; then
    fail "ended with status $status"
elif [ "$shape" != "ARNNSA$(printf 'RNN%.0s' $(seq 500))SA" ]; then
    fail "trace not a game, a batch and two new games ($(wc -l <"$work/out") lines)"
elif grep -q "$(printf '\r')" "$work/out"; then
    fail "the trace has carriage returns"
elif [ -s "$work/err" ]; then
    fail "said on standard error: $(cat "$work/err")"
else
    echo "ok: played under wine ($(wc -l <"$work/out") trace lines, status $status)"
fi

# A German player: the game speaks German, and Qt's own texts can too.
(cd "$folder" && env -u WINEPATH PATH=/usr/bin:/bin LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    "$wine" trivarro.exe --help >"$work/help" 2>"$work/err")
if ! grep -q '^Aufruf: trivarro' "$work/help"; then
    fail "not in German under LANG=de_DE.UTF-8: $(head -n 1 "$work/help") $(cat "$work/err")"
elif [ ! -s "$folder/translations/qtbase_de.qm" ]; then
    fail "Qt's German translation is not in the ZIP"
else
    echo "ok: in German: $(head -n 1 "$work/help")"
fi

finish 3
