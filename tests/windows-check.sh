#!/bin/sh
# The game's model and trace writer as they run on Windows: cross-built with
# MinGW-w64 from the same CMake project (its Qt-free part) and run under wine
# in a Wine prefix of the test's own. The trace of a fixed seed must be byte
# for byte the Linux one. (The writer's cases run there in the trace suite.)
#   windows-check.sh SOURCE_DIR WORK_DIR WINE64 LINUX_MODELCHECK
set -u
source_dir=$1
out=$2
wine=$3
linux_check=$4
. "$(dirname "$0")/scriptlib.sh"

cmake -S "$source_dir" -B "$out/build" -DCMAKE_BUILD_TYPE=Release -DTRIVARRO_MODEL_ONLY=ON \
    -DTRIVARRO_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    >"$out.configure.log" 2>&1 || {
    cat "$out.configure.log"
    exit 1
}
cmake --build "$out/build" --target modelcheck || exit 1
check="$out/build/tests/modelcheck.exe"
file "$check"

# Wine keeps its own server running for the prefix; it goes when the test
# does, and every process of the prefix with it.
export WINEPREFIX="$out/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'stop_wine "$wine"; rm -rf "$work"' EXIT

for seed in 1 2026; do
    "$linux_check" play "$seed" >"$out/linux.trace" || fail "Linux build, seed $seed: status $?"
    "$wine" "$check" play "$seed" >"$out/windows.trace" || fail "Windows build, seed $seed: status $?"
    if cmp -s "$out/linux.trace" "$out/windows.trace"; then
        echo "ok: seed $seed, $(wc -l <"$out/linux.trace") lines and" \
            "$(wc -c <"$out/linux.trace") bytes alike"
    else
        fail "seed $seed: the Windows trace differs: $(cmp "$out/linux.trace" "$out/windows.trace")"
    fi
done
grep -q "$(printf '\r')" "$out/windows.trace" && fail "the Windows trace has carriage returns"

finish 3
