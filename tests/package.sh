#!/bin/sh
# Builds the Debian package and checks it as the distribution would (lintian,
# hardening-check), installs it with apt as a user would, starts the installed
# game from its launcher on a virtual display, checks its first trace line and
# that it closes, then removes the package and checks that nothing is left.
# Needs root (CI has it); skipped otherwise.
#   package.sh BUILD_DIR XWINDOW
set -u
build=$1
xwindow=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
. "$(dirname "$0")/scriptlib.sh"
(cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/deb/trivarro_*.deb)
echo "built $(basename "$deb")"
dpkg-deb -f "$deb" Depends

# The distribution's checker: no error and no warning. Every tag, down to
# the pedantic ones, is printed.
lintian --info --pedantic --display-experimental "$deb" 2>/dev/null >"$work/lintian"
echo "lintian: $(wc -l <"$work/lintian") tags"
cat "$work/lintian"
! grep -E '^[EW]: ' "$work/lintian" >/dev/null || fail "lintian reports errors or warnings"

# Built as Debian builds its own programs: stack protector, fortified libc
# calls, read-only relocations and immediate binding. (Control-flow
# protection is not among the flags Debian 12 hands out.)
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
hardening-check --nocfprotection "$work/unpacked/usr/games/trivarro" ||
    fail "hardening-check: $(hardening-check "$work/unpacked/usr/games/trivarro")"
dpkg -s trivarro >/dev/null 2>&1 && apt-get remove -y -q trivarro >/dev/null
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    exit 1
}

installed="/usr/games/trivarro
/usr/share/man/man6/trivarro.6.gz
/usr/share/doc/trivarro/copyright
/usr/share/doc/trivarro/changelog.gz
/usr/share/applications/org.trivarro.Trivarro.desktop
/usr/share/metainfo/org.trivarro.Trivarro.metainfo.xml
/usr/share/icons/hicolor/scalable/apps/org.trivarro.Trivarro.svg
/usr/share/icons/hicolor/16x16/apps/org.trivarro.Trivarro.png"
for file in $installed; do
    [ -f "$file" ] || fail "not installed: $file"
done

# The launcher's command, run with the search path a desktop user logs in
# with (it has /usr/games, where Debian puts games).
launch=$(sed -n 's/^Exec=//p' /usr/share/applications/org.trivarro.Trivarro.desktop)
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
PATH=${user_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games} \
QT_QPA_PLATFORM=xcb xvfb-run -a -s '-noreset' sh -c '
    $3 >"$1/out" 2>"$1/err" &
    "$2" close "Trivarro!"
    wait $!
    echo $? >"$1/status"
' sh "$work" "$xwindow" "$launch"
grep -Eqx 'Answer: [123]' "$work/out" || fail "installed game's trace: $(cat "$work/out")"
[ "$(cat "$work/status")" = 0 ] || fail "installed game ended with $(cat "$work/status")"
echo "installed game: $(cat "$work/out"), exit status $(cat "$work/status")"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q --purge trivarro >"$work/apt.log" 2>&1 ||
    fail "apt-get remove: $(cat "$work/apt.log")"
for file in $installed; do
    [ ! -e "$file" ] || fail "left behind: $file"
done
! dpkg -s trivarro >/dev/null 2>&1 || fail "still registered with dpkg"

finish 5
