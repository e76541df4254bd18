#!/bin/sh
# The game's model and trace writer as they run on Windows: cross-built with
# MinGW-w64 from the same CMake project (its Qt-free part) and run under wine
# in a Wine prefix of the test's own. The trace of a fixed seed must be byte
# for byte the Linux one. (The writer's cases run there in the trace suite.)
#   windows-check.sh SOURCE_DIR WORK_DIR WINE64 LINUX_MODELCHECK
set -u
source_dir=$1
work=$2
wine=$3
linux_check=$4
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DTRIVARRO_MODEL_ONLY=ON \
    -DTRIVARRO_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    >"$work.configure.log" 2>&1 || {
    cat "$work.configure.log"
    exit 1
}
cmake --build "$work/build" --target modelcheck || exit 1
check="$work/build/tests/modelcheck.exe"
file "$check"

# Wine keeps its own server running for the prefix; it goes when the test does.
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=$(dirname "$wine")/wineserver
trap '"$wineserver" -k 2>/dev/null' EXIT

for seed in 1 2026; do
    "$linux_check" play "$seed" >"$work/linux.trace" || fail "Linux build, seed $seed: status $?"
    "$wine" "$check" play "$seed" >"$work/windows.trace" || fail "Windows build, seed $seed: status $?"
    if cmp -s "$work/linux.trace" "$work/windows.trace"; then
        echo "ok: seed $seed, $(wc -l <"$work/linux.trace") lines and" \
            "$(wc -c <"$work/linux.trace") bytes alike"
    else
        fail "seed $seed: the Windows trace differs: $(cmp "$work/linux.trace" "$work/windows.trace")"
    fi
done
grep -q "$(printf '\r')" "$work/windows.trace" && fail "the Windows trace has carriage returns"

echo "$((3 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
