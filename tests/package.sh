#!/bin/sh
# Builds the Debian package and checks it as the distribution would (lintian,
# hardening-check), as apt would take it (its contents, and what it would
# bring in), and as a player would start it: from its launcher, the program
# run out of the unpacked package on a virtual display. Nothing is installed:
# the machine's own packages, an installed trivarro among them, stay as they
# are.
#   package.sh BUILD_DIR XWINDOW
set -u
build=$1
xwindow=$2
. "$(dirname "$0")/scriptlib.sh"
(cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/deb/trivarro_*.deb)
echo "built $(basename "$deb")"
dpkg-deb -f "$deb" Depends
# Qt's libraries only recommend their platform plugins, without which the
# game opens no window: the package itself needs them.
dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -Eq '^ *qt6-qpa-plugins( |$)' ||
    fail "the package does not depend on qt6-qpa-plugins"
# And apt brings in, unless told not to, Qt's Wayland platform, without which
# a Wayland desktop shows the game through its X server, and Qt's own texts
# in the player's language.
for package in qt6-wayland qt6-translations-l10n; do
    dpkg-deb -f "$deb" Recommends | tr ',' '\n' | grep -Eq "^ *$package( |\$)" ||
        fail "the package does not recommend $package"
done

unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"

# The distribution's checker: no error and no warning. Every tag, down to
# the pedantic ones, is printed.
lintian --info --pedantic --display-experimental "$deb" 2>/dev/null >"$work/lintian"
echo "lintian: $(wc -l <"$work/lintian") tags"
cat "$work/lintian"
# (Built without a homepage, TRIVARRO_HOMEPAGE, as a release is not, the
# metadata names none, which AppStream 1.0 warns of and lintian with it:
# that one warning stands aside where the metadata is valid but for it.)
warnings=$(grep -E '^[EW]: ' "$work/lintian")
if grep -qx 'TRIVARRO_HOMEPAGE:STRING=' "$build/CMakeCache.txt" &&
    appstreamcli validate-tree --no-net --override=url-homepage-missing=info "$unpacked" \
        >/dev/null 2>&1; then
    warnings=$(echo "$warnings" | grep -v ' appstream-metadata-validation-failed ')
fi
[ -z "$warnings" ] || fail "lintian reports errors or warnings"

# Built as Debian builds its own programs: stack protector, fortified libc
# calls, read-only relocations and immediate binding. (Control-flow
# protection is not among the flags Debian 12 hands out; branch protection,
# which newer checkers ask for on every architecture, is arm64's alone.)
not_here=--nocfprotection
if hardening-check --help 2>&1 | grep -q -e --nobranchprotection &&
    [ "$(dpkg --print-architecture)" != arm64 ]; then
    not_here="$not_here --nobranchprotection"
fi
# shellcheck disable=SC2086
hardening-check $not_here "$unpacked/usr/games/trivarro" ||
    fail "hardening-check: $(hardening-check "$unpacked/usr/games/trivarro")"

# What it puts where.
files="/usr/games/trivarro
/usr/share/man/man6/trivarro.6.gz
/usr/share/doc/trivarro/copyright
/usr/share/doc/trivarro/changelog.gz
/usr/share/applications/org.trivarro.Trivarro.desktop
/usr/share/metainfo/org.trivarro.Trivarro.metainfo.xml
/usr/share/icons/hicolor/scalable/apps/org.trivarro.Trivarro.svg"
for png in "$(dirname "$0")"/../packaging/icons/trivarro-*.png; do
    size=$(basename "$png" .png)
    size=${size#trivarro-}
    files="$files
/usr/share/icons/hicolor/${size}x$size/apps/org.trivarro.Trivarro.png"
done
for file in $files; do
    [ -f "$unpacked$file" ] || fail "not in the package: $file"
done

# What apt would do to install it here, simulated: its dependencies resolve,
# and it brings in only what this machine lacks of the Qt runtime.
apt-get install --simulate -q "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt would not install it: $(cat "$work/apt.log")"
echo "apt would install: $(sed -n 's/^Inst \([^ ]*\).*/\1/p' "$work/apt.log" | tr '\n' ' ')"

# The launcher's icon, which the menu finds in the package's icon theme.
icon=$(sed -n 's/^Icon=//p' "$unpacked/usr/share/applications/org.trivarro.Trivarro.desktop")
[ -n "$icon" ] && ls "$unpacked"/usr/share/icons/hicolor/*/apps/"$icon".* >/dev/null 2>&1 ||
    fail "the launcher's icon (Icon=$icon) is not in the package"

# The launcher's command, looked up on the search path a desktop user logs in
# with (it has /usr/games, where Debian puts games) in the unpacked package,
# and run from there.
launch=$(sed -n 's/^Exec=//p' "$unpacked/usr/share/applications/org.trivarro.Trivarro.desktop")
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
program=
for dir in $(echo "${user_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}" | tr ':' ' '); do
    if [ -z "$program" ] && [ -x "$unpacked$dir/$launch" ]; then
        program="$unpacked$dir/$launch"
    fi
done
[ -n "$program" ] || fail "the launcher's $launch is on no directory of a user's search path"
QT_QPA_PLATFORM=xcb sh "$(dirname "$0")/x-session.sh" 1024x768 sh -c '
    "$3" >"$1/out" 2>"$1/err" &
    "$2" close "Trivarro!"
    wait $!
    echo $? >"$1/status"
' sh "$work" "$xwindow" "${program:-/bin/false}"
traced A "$work/out" || fail "packaged game's trace: $(cat "$work/out")"
[ "$(cat "$work/status")" = 0 ] || fail "packaged game ended with $(cat "$work/status")"
echo "packaged game: $(cat "$work/out"), exit status $(cat "$work/status")"

finish 9
