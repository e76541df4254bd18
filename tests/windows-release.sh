#!/bin/sh
# The Windows release as a player gets it: made by scripts/package-windows,
# unpacked into an empty folder and played under wine, in a Wine prefix of
# its own with nothing else on its path (no Qt, no MinGW), on a virtual X
# server: a game, a 500-game batch, Play Again and Ctrl+Q, all by keys; and
# the installer made beside it, installed, played, upgraded and removed.
#   windows-release.sh SOURCE_DIR BUILD_DIR QT_FOR_WINDOWS XWINDOW WINE64
set -u
source_dir=$1
build=$2
qt=$3
xwindow=$4
wine=$5
. "$(dirname "$0")/scriptlib.sh"

# Configured afresh, as in a player's first run, so that nothing an earlier
# run kept finds Qt in the script's place.
rm -f "$build/CMakeCache.txt"
package_windows "$source_dir" "$build" "$qt" >"$work/package.log" 2>&1 || {
    cat "$work/package.log"
    exit 1
}
# Windows' look: Qt 6.8's modern style, which took the place of 6.4's Vista style.
style=qwindowsvistastyle.dll
[ ! -f "$qt/plugins/styles/qmodernwindowsstyle.dll" ] || style=qmodernwindowsstyle.dll
zip=$(grep '\.zip$' "$work/package.log" | tail -n 1)
msi=$(grep '\.msi$' "$work/package.log" | tail -n 1)
echo "made $(basename "$zip"), $(wc -c <"$zip") bytes, and $(basename "$msi"), $(wc -c <"$msi") bytes"

# One folder, with the program, exactly the DLLs and plugins it loads, the
# licences and a README; what is wrong with it, if anything.
zip_problems() {
    [ "$unpacked" = 0 ] || echo "the ZIP does not unpack"
    [ "$(ls "$work/player")" = "$(basename "$folder")" ] || echo "not one folder: $(ls "$work/player")"
    [ "$dlls" = "./Qt6Core.dll ./Qt6Gui.dll ./Qt6Widgets.dll ./libgcc_s_seh-1.dll ./libstdc++-6.dll \
./libwinpthread-1.dll ./platforms/qwindows.dll ./styles/$style " ] ||
        echo "DLLs: $dlls"
    for file in trivarro.exe README.txt LICENSE.txt licences/Qt.txt licences/MinGW-w64.txt; do
        [ -s "$folder/$file" ] || echo "not in the ZIP: $file"
    done
    # ("PE32+ executable (GUI) x86-64", or as newer file(1) puts it, "PE32+
    # executable for MS Windows 5.02 (GUI), x86-64".)
    file "$folder/trivarro.exe" | grep -q 'PE32+ executable.* (GUI),\{0,1\} x86-64' ||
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

start_wine "$wine" 1024x768 || exit 1

# Wine's windows answer no ping: each step waits for the trace to show it.
has_lines() {
    [ "$(wc -l <"$work/out")" -ge "$1" ]
}
# A game by keys (1, Y, Ctrl+N), a batch (from door 1 the Tab key reaches
# Switch: wine's UI Automation does not reach Qt's controls, which every
# other shell test reaches by name; the keyboard suite checks that order
# under wine too), Play Again with Space
# (the batch hands it the focus), then Ctrl+Q; what went wrong first, if
# anything.
play() {
    "$xwindow" wait 'Trivarro!' 60 >/dev/null && wait_for 20 has_lines 1 || {
        echo "no window"
        return
    }
    "$xwindow" key 'Trivarro!' 1 y Control_L+n
    wait_for 20 has_lines 6 || {
        echo "the game by keys: $(cat "$work/out")"
        return
    }
    "$xwindow" key 'Trivarro!' Tab Tab Tab space
    wait_for 20 has_lines 1506 || {
        echo "the batch: $(wc -l <"$work/out") trace lines"
        return
    }
    "$xwindow" key 'Trivarro!' space
    wait_for 20 has_lines 1508 || {
        echo "Play Again: $(tail -n 2 "$work/out")"
        return
    }
    "$xwindow" key 'Trivarro!' Control_L+q
}
# Plays the game in the folder $1 ($2 says which) as above, with nothing else
# on wine's path.
plays_in() {
    (
        cd "$1" && env -u WINEPATH PATH=/usr/bin:/bin "$wine" trivarro.exe >"$work/out" 2>"$work/err"
        echo $? >"$work/status"
    ) &
    game=$!
    problem=$(play)
    [ -z "$problem" ] || "$wineserver" -k # the game, if it still runs
    wait "$game"
    status=$(cat "$work/status" 2>/dev/null)
    trace_shape=$(shape "$work/out")
    if [ -n "$problem" ]; then
        fail "$2: $problem (status $status; standard error: $(cat "$work/err"))"
    elif [ "$status" != 0 ]; then
        fail "$2: ended with status $status"
    elif [ "$trace_shape" != "ARNNSA$(printf 'RNN%.0s' $(seq 500))SA" ]; then
        fail "$2: trace not a game, a batch and two new games ($(wc -l <"$work/out") lines)"
    elif grep -q "$(printf '\r')" "$work/out"; then
        fail "$2: the trace has carriage returns"
    elif [ -s "$work/err" ]; then
        fail "$2: said on standard error: $(cat "$work/err")"
    else
        echo "ok: $2: played under wine ($(wc -l <"$work/out") trace lines, status $status)"
    fi
}
plays_in "$folder" "the ZIP"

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

# The installer, in the same Wine prefix: installed silently for the player
# alone, into their Programs folder with a Start menu entry and an entry
# among the installed programs, and played from there; then a later
# version over it, which replaces it and leaves one entry, and the same
# again, which does no harm; then removed whole.
# Whether this wine's version is $1 or later.
wine_major_at_least() {
    [ "$("$wine" --version | sed -n 's/^wine-\([0-9]*\).*/\1/p')" -ge "$1" ] 2>/dev/null
}
msiexec() {
    "$wine" msiexec "$1" "Z:$(echo "$2" | tr / '\\')" /qn >"$work/msiexec.out" 2>&1
}
installed="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Trivarro"
shortcut="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Trivarro.lnk"
# (Wine 10 lists them on standard error, wine 8 on standard output.)
entries() {
    "$wine" uninstaller --list 2>&1 | tr -d '\r' | grep '|||Trivarro$'
}
# What is wrong with the installation of product $1, if anything.
install_problems() {
    [ -f "$installed/trivarro.exe" ] && [ -f "$installed/platforms/qwindows.dll" ] ||
        echo "not installed in $installed: $(ls "$installed" 2>&1)"
    # (The shortcut names its target as the path's parts, and its folder.)
    strings -el "$shortcut" 2>/dev/null | grep -qx 'trivarro\.exe' &&
        strings -el "$shortcut" | grep -q 'Programs\\Trivarro\\$' ||
        echo "no Start menu entry for the game: $(strings -el "$shortcut" 2>&1 | tr '\n\\' ' /')"
    [ "$(entries)" = "$1|||Trivarro" ] || echo "installed programs: $(entries)"
}
version=$(basename "$zip" | sed 's/^trivarro-\(.*\)-windows-x64.zip$/\1/')
# The uninstall takes the game's folder away by the installer's own word (a
# row of its RemoveFile table: no file name, the game's folder, on
# uninstall), not only where Windows removes an empty folder by itself,
# which it does not for a roaming profile.
removals=$(msiinfo export "$msi" RemoveFile 2>&1 | tr -d '\r')
if echo "$removals" |
    awk -F'\t' 'NR > 3 && $3 == "" && $4 == "INSTALLDIR" && ($5 == 2 || $5 == 3) { found = 1 }
        END { exit !found }'; then
    echo "ok: the MSI removes the game's folder on uninstall"
else
    fail "the MSI does not remove the game's folder on uninstall: $(echo "$removals" | tr '\t\n' ' ;')"
fi
if ! msiexec /i "$msi"; then
    fail "the MSI did not install: $(cat "$work/msiexec.out")"
else
    product=$(entries | cut -d'|' -f1)
    problems=$(install_problems "$product")
    if [ -n "$problems" ]; then
        fail "installed from the MSI: $problems"
    else
        echo "ok: the MSI installed $product in the player's Programs folder, with a Start menu entry"
        plays_in "$installed" "installed from the MSI"
        # Started from the Start menu, as a player starts it (with no
        # standard output, so no trace to look at): its window, then Ctrl+Q.
        # (Once the last game's window has gone, so that it is not taken
        # for this one's.)
        "$xwindow" gone 'Trivarro!' 20 >/dev/null
        (
            "$wine" start /wait "C:\\users\\$(id -un)\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Trivarro.lnk" \
                >/dev/null 2>&1
            echo $? >"$work/status"
        ) &
        game=$!
        shown=no
        if "$xwindow" wait 'Trivarro!' 60 >/dev/null; then
            shown=yes
            "$xwindow" key 'Trivarro!' Control_L+q
            "$xwindow" gone 'Trivarro!' 10 >/dev/null || shown="yes, but it did not quit"
        else
            "$wineserver" -k
        fi
        wait "$game"
        # (Wine 10's start gives 3 for a shortcut whose program ended with
        # 0: there only the window's coming and going tell.)
        status=$(cat "$work/status")
        if [ "$shown" = yes ] && { [ "$status" = 0 ] || wine_major_at_least 10; }; then
            echo "ok: started from the Start menu and quit with Ctrl+Q"
        else
            fail "started from the Start menu: window shown: $shown; status $status"
        fi
    fi
fi
later=$(echo "$version" | awk -F. '{ print $1 "." $2 "." $3 + 1 }')
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$work/later" \
    -D CPACK_PACKAGE_VERSION="$later" -D CPACK_PACKAGE_FILE_NAME="trivarro-$later-windows-x64" \
    >"$work/later.log" 2>&1)
later_msi="$work/later/trivarro-$later-windows-x64.msi"
if [ ! -f "$later_msi" ]; then
    fail "no MSI of version $later: $(cat "$work/later.log")"
elif ! msiexec /i "$later_msi" || ! msiexec /i "$later_msi"; then
    fail "version $later did not install over $version: $(cat "$work/msiexec.out")"
else
    later_product=$(entries | cut -d'|' -f1)
    problems=$(install_problems "$later_product")
    if [ "$later_product" = "$product" ] || [ -n "$problems" ]; then
        fail "version $later over $version: $problems (products $product, $later_product)"
    else
        echo "ok: version $later replaced $version, installed twice: one entry, $later_product"
    fi
fi
if ! msiexec /x "$later_msi"; then
    fail "the MSI did not uninstall: $(cat "$work/msiexec.out")"
else
    left=""
    [ ! -e "$installed" ] || left="$left the program folder ($(ls "$installed"));"
    [ ! -e "$shortcut" ] || left="$left the Start menu entry;"
    [ -z "$(entries)" ] || left="$left the installed programs' entry;"
    ! "$wine" reg query 'HKCU\Software\Trivarro' >/dev/null 2>&1 || left="$left the registry values;"
    if [ -n "$left" ]; then
        fail "the uninstall left$left"
    else
        echo "ok: the uninstall took everything away"
    fi
fi

# What Windows 10 and 11 players see, light and dark: the style Qt picks for
# the Windows version (the Windows 11 one on 11, the Vista one on 10), the
# scheme it follows, no control smaller than it needs, as the game tells it
# with its logging rule (look.h) once its window shows; and, as the screen
# shows it, a door clicked with the mouse, which cannot be pressed from then
# on, looking so at once and after the pointer has left.
# The game's variables go into the prefix's environment (HKCU\Environment):
# wine 10 does not pass on the QT_ variables of the Unix environment, and the
# game's word on standard error shows that these reached it.
windows_variable() {
    "$wine" reg add 'HKCU\Environment' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1
}
windows_variable QT_LOGGING_RULES 'trivarro.look.debug=true'
windows_variable QT_FORCE_STDERR_LOGGING 1
# The distance between two colours #rrggbb: the sum of their channels'.
distance() {
    sum=0
    for channel in 2 4 6; do
        difference=$((0x$(echo "$1" | cut -c"$channel-$((channel + 1))") - 0x$(echo "$2" | cut -c"$channel-$((channel + 1))")))
        sum=$((sum + (difference < 0 ? -difference : difference)))
    done
    echo "$sum"
}
# Where the game's word ($line) puts the button $1: X Y of the spot where its
# colour is read and it is clicked, 6 pixels in from its left edge, half way
# down (clear of its text, its border and its rounded corners); $2 pixels
# more to the right, if given.
spot() {
    echo "$line" | sed -n "s/.*[:,] $1 \([0-9]*\),\([0-9]*\) [0-9]*x\([0-9]*\)[,;].*/\1 \2 \3/p" |
        { read -r x y height && echo "$((x + 6 + ${2:-0})) $((y + height / 2))"; }
}
# The colour the screen shows at the spot $1.
colour() {
    # shellcheck disable=SC2086
    "$xwindow" colour 'Trivarro!' $1
}
# Whether the door clicked looks as door 1, which the pointer never was on.
alike() {
    [ "$(colour "$clicked")" = "$(colour "$untouched")" ]
}
# The prefix as Windows $1 in the player's scheme $2, where Qt should pick its
# style $3 and show it in the scheme $4. Door 2 is clicked, and the pointer
# then moved off the window: with the pointer on it and after it has left,
# the door looks as door 1 does; and with the Windows 11 style, nearer the
# window's colour than a live button, Reset Stats (the Vista style fills
# both alike and greys the text alone, as Windows 10 does).
looks() {
    version=$1 scheme=$2 expected=$3 shown=$4
    "$wine" winecfg /v "$version" >/dev/null 2>&1
    light=1
    [ "$scheme" = light ] || light=0
    "$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
        /v AppsUseLightTheme /t REG_DWORD /d "$light" /f >/dev/null 2>&1
    "$wineserver" -w
    (cd "$folder" && env -u WINEPATH PATH=/usr/bin:/bin "$wine" trivarro.exe >"$work/out" 2>"$work/err") &
    game=$!
    said() {
        [ "$(grep -c '^trivarro\.look: ' "$work/err")" -ge "$1" ]
    }
    problem=""
    line=""
    if ! "$xwindow" wait 'Trivarro!' 60 >/dev/null || ! wait_for 20 said 1; then
        problem="no word from the game (did QT_LOGGING_RULES reach it?)"
    else
        line=$(grep '^trivarro\.look: ' "$work/err" | tail -n 1 | tr -d '\r')
        clicked=$(spot door2) untouched=$(spot door1) live=$(spot statsResetBtn)
        window=$(spot door1 -11) # (in the door's padding)
        if [ -z "$clicked" ] || [ -z "$untouched" ] || [ -z "$live" ]; then
            problem="the game did not say where its buttons lie"
        else
            # shellcheck disable=SC2086
            "$xwindow" click 'Trivarro!' $clicked
            if ! wait_for 20 has_lines 2; then
                problem="door 2 was not picked with the mouse"
            elif ! wait_for 5 alike; then
                problem="door 2, clicked, with the pointer on it: $(colour "$clicked"), door 1 $(colour "$untouched")"
            else
                "$xwindow" move 'Trivarro!' -10 -10
                door=$(colour "$clicked") button=$(colour "$live") background=$(colour "$window")
                if ! alike; then
                    problem="door 2, clicked, after the pointer left: $door, door 1 $(colour "$untouched")"
                elif [ "$expected" = windows11 ] &&
                    [ "$(distance "$door" "$background")" -ge "$(distance "$button" "$background")" ]; then
                    problem="door 2, clicked ($door), is no nearer the window ($background) than a live button ($button)"
                fi
            fi
        fi
        "$xwindow" key 'Trivarro!' Control_L+q
    fi
    wait_for 20 ended "$game" || "$wineserver" -k
    wait "$game"
    if [ -n "$problem" ]; then
        fail "$version, $scheme: $problem ($(cat "$work/err"))"
    elif ! echo "$line" | grep -q "^trivarro\.look: style $expected, $shown;"; then
        fail "$version, $scheme: not Qt's $expected style, $shown: $line"
    elif ! echo "$line" | grep -q '; clipped: none$'; then
        fail "$version, $scheme: $line"
    else
        echo "ok: $version, $scheme (QT_LOGGING_RULES reached the game from HKCU\\Environment): ${line#trivarro.look: }; on the screen, door 2 clicked, after the pointer left, $door as door 1, a live button $button, the window $background"
    fi
}
if [ "$style" = qmodernwindowsstyle.dll ]; then
    looks win10 light windowsvista light
    looks win11 light windows11 light
    looks win11 dark windows11 dark
else # (Qt 6.4 has the Vista style alone, which is always light)
    looks win10 light windowsvista light
    looks win11 light windowsvista light
    looks win11 dark windowsvista light
fi

finish 12
