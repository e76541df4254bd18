#!/bin/sh
# The build as a packager configures it: with BUILD_TESTING off it needs no
# Qt test library and builds no benchmark; the hardening flags go in where
# the packager's own set none, and give way where they do; and without
# fontconfig, GLib and GIO the game does without them, and says what the
# player loses.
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
else
    fail "a plain configure fails"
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
# Without the optional libraries (pkg-config finds nothing), the fallbacks,
# each with its word.
if PKG_CONFIG_LIBDIR=/nonexistent configure bare "" "" -DCMAKE_DISABLE_FIND_PACKAGE_Fontconfig=ON
then
    missing=
    for file in fontreadahead_none ending_noglib titlebarsettings_none; do
        grep -q "gui/$file.cpp" "$work/bare/compile_commands.json" || missing="$missing, $file.cpp"
    done
    for library in "fontconfig's" "GLib's" "GIO's"; do
        grep -q "^-- Without $library headers" "$work/bare.log" ||
            missing="$missing, a word on $library headers"
    done
    [ -z "$missing" ] || fail "without the optional libraries, missing: ${missing#, }"
else
    fail "configure without the optional libraries fails"
fi
finish 3
