#!/bin/sh
# The game's sources as the nearest this machine gets to Apple's toolchain
# takes them: Debian's clang with LLVM's own C++ library (libc++, macOS's
# standard library), warnings as errors. Every source but the Windows and
# the web files compiles (the ones that use Qt for their syntax only, as
# Debian's Qt is built against GCC's library); the Qt-free model and trace
# writer are built and pass their cases.
#   libcxx-check.sh SOURCE_DIR WORK_DIR CLANGXX [QT_INCLUDE_FLAG ...]
set -u
source_dir=$1
out=$2
clang=$3
shift 3
. "$(dirname "$0")/scriptlib.sh"
rm -rf "$out"
mkdir -p "$out/moc"
flags="-std=c++20 -stdlib=libc++ -Wall -Wextra -Wpedantic -Werror"

# The test suites include their moc output, which a syntax check does without.
for suite in "$source_dir"/tests/tst_*.cpp; do
    : >"$out/moc/$(basename "$suite" .cpp).moc"
done
folders="class_definitions trace process gui gui/textunits gui/titlebar"
includes=$(for folder in $folders; do printf ' -I%s/%s' "$source_dir" "$folder"; done)
sources=$(for folder in $folders tests bench; do ls "$source_dir/$folder"/*.cpp; done |
    grep -v -e '_windows\.cpp$' -e '_wasm\.cpp$')
# As CMake defines them for the game, its tests and its benchmark.
defines="-DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_TESTLIB_LIB -DTRIVARRO_VERSION=\"0\"
    -DTRIVARRO_GAME=\"trivarro\" -DTRIVARRO_MINIMAL=\"minimal\""
# shellcheck disable=SC2086
if echo "$sources" | xargs -n 4 -P "$(nproc)" "$clang" $flags $defines -fsyntax-only -fPIC \
    $includes -I"$out/moc" "$@"; then
    echo "ok: $(echo "$sources" | wc -l) sources compile with libc++"
else
    fail "a source does not compile with clang and libc++"
fi

if cmake -S "$source_dir" -B "$out/build" -DTRIVARRO_MODEL_ONLY=ON -DTRIVARRO_WERROR=ON \
    -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
    -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ >"$out/configure.log" 2>&1 &&
    cmake --build "$out/build" --target modelcheck >"$out/build.log" 2>&1; then
    check="$out/build/tests/modelcheck"
    if ldd "$check" | grep -q 'libc++'; then
        echo "ok: the model and the trace writer build with libc++"
    else
        fail "modelcheck is not linked with libc++: $(ldd "$check")"
    fi
    "$check" play 2026 >"$out/trace" || fail "games and batches with libc++: status $?"
    ! untraced "$out/trace" | grep -Evx 'Score: [0-9]+ [0-9]+ [0-9]+%' | grep -q . ||
        fail "a trace line out of place with libc++"
else
    cat "$out/configure.log" "$out/build.log" 2>/dev/null | tail -20
    fail "the model does not build with libc++"
fi

finish 4
