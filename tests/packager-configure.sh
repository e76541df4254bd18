#!/bin/sh
# The build as a packager configures it: with BUILD_TESTING off it needs no
# Qt test library and builds no benchmark; the hardening flags go in where
# the packager's own set none, and give way where they do; warnings are
# errors only where asked for (TRIVARRO_WERROR); and fontconfig,
# GLib and GIO are the packager's to require, refuse or leave to what is
# found, and configure says what the player loses without them.
#   packager-configure.sh SOURCE_DIR CMAKE
set -u
source_dir=$1
cmake=$2
. "$(dirname "$0")/scriptlib.sh"

# Configures into $1 with CXXFLAGS $2 and LDFLAGS $3 (and the further
# options given), and sets compile to the compile line of the program's
# main.cpp and link to its link line.
configure() {
    name=$1
    cxxflags=$2
    ldflags=$3
    shift 3
    CXXFLAGS=$cxxflags LDFLAGS=$ldflags "$cmake" -S "$source_dir" -B "$work/$name" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" \
        >"$work/$name.log" 2>&1 || {
        cat "$work/$name.log"
        return 1
    }
    compile=$(grep '"command":.*gui/main.cpp' "$work/$name/compile_commands.json")
    link=$(cat "$work/$name/gui/CMakeFiles/trivarro.dir/link.txt")
}
# Whether "$1" holds the word $2 exactly $3 times.
holds() {
    [ "$(printf '%s\n' "$1" | tr ' ' '\n' | grep -cxF -- "$2")" = "$3" ]
}

if configure plain "" ""; then
    holds "$compile" -D_FORTIFY_SOURCE=2 1 || fail "no fortified calls without a packager's flags"
    holds "$compile" -fstack-protector-strong 1 || fail "no stack protector without a packager's flags"
    holds "$link" -Wl,-z,relro 1 && holds "$link" -Wl,-z,now 1 ||
        fail "no read-only relocations and immediate binding: $link"
    ! grep -q '^Qt6Test_DIR:' "$work/plain/CMakeCache.txt" || fail "looked for Qt's test library"
    [ ! -e "$work/plain/bench" ] || fail "a plain build builds the benchmark"
    # A newer compiler's new warnings must not break a packager's build.
    holds "$compile" -Werror 0 || fail "a plain build turns warnings into errors: $compile"
else
    fail "a plain configure fails"
fi
# The presets' builds (TRIVARRO_WERROR) stop at the first warning.
if configure strict "" "" -DTRIVARRO_WERROR=ON; then
    holds "$compile" -Werror 1 || fail "TRIVARRO_WERROR=ON does not make warnings errors: $compile"
else
    fail "configure with warnings as errors fails"
fi

if configure packager "-O2 -D_FORTIFY_SOURCE=3 -fstack-protector-all" "-Wl,-z,relro"; then
    holds "$compile" -D_FORTIFY_SOURCE=3 1 && ! echo "$compile" | grep -q '_FORTIFY_SOURCE=2' ||
        fail "the packager's fortify level does not stand: $compile"
    holds "$compile" -fstack-protector-all 1 && holds "$compile" -fstack-protector-strong 0 ||
        fail "the packager's stack protector does not stand: $compile"
    [ "$(echo "$link" | grep -o 'z,relro' | wc -l)" = 1 ] && holds "$link" -Wl,-z,now 1 ||
        fail "relro twice, or no immediate binding: $link"
else
    fail "configure with a packager's flags fails"
fi
# A packager who turns the stack protector off keeps it off.
if configure unprotected "-O2 -fno-stack-protector" ""; then
    holds "$compile" -fno-stack-protector 1 && holds "$compile" -fstack-protector-strong 0 ||
        fail "the packager's -fno-stack-protector does not stand: $compile"
else
    fail "configure with the stack protector off fails"
fi
# The optional libraries as a packager sets them: each OFF builds the
# fallback, and configure's summary says what the player loses; where none
# can be found, each ON fails configure, and AUTO goes without.
if configure bare "" "" -DTRIVARRO_WITH_FONTCONFIG=OFF -DTRIVARRO_WITH_GLIB=OFF \
    -DTRIVARRO_WITH_GIO=OFF; then
    missing=
    for file in process/fontreadahead_none process/ending_none gui/titlebar/titlebarsettings_none; do
        grep -q "$file.cpp" "$work/bare/compile_commands.json" || missing="$missing, $file.cpp"
    done
    for library in FONTCONFIG GLIB GIO; do
        sed -n '/features have been disabled/,$p' "$work/bare.log" | grep -q "\* $library (TRIVARRO_WITH_$library)" ||
            missing="$missing, $library among the disabled features"
    done
    [ -z "$missing" ] || fail "without the optional libraries, missing: ${missing#, }"
else
    fail "configure without the optional libraries fails"
fi
for library in FONTCONFIG GLIB GIO; do
    if PKG_CONFIG_LIBDIR=/nonexistent configure "no-$library" "" "" -DTRIVARRO_WITH_$library=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_Fontconfig=ON >/dev/null; then
        fail "TRIVARRO_WITH_$library=ON configures where the library cannot be found"
    fi
done
if PKG_CONFIG_LIBDIR=/nonexistent configure auto "" "" -DCMAKE_DISABLE_FIND_PACKAGE_Fontconfig=ON
then
    grep -q "process/ending_none.cpp" "$work/auto/compile_commands.json" ||
        fail "AUTO without GLib does not build the fallback"
else
    fail "configure with nothing to find fails"
fi
finish 9
