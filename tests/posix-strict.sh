#!/bin/sh
# The POSIX files use no call that only Linux has: they compile with clang
# and libc++ (the C++ library of macOS and the BSDs) in strict POSIX mode,
# GNU's extensions off. A libc++ whose own headers need those extensions on
# glibc (libc++ 19 does) cannot check that: then the test says so and skips.
#   posix-strict.sh SOURCE_DIR CLANGXX SOURCE...
set -u
source_dir=$1
clang=$2
shift 2
out=$("$clang" -std=c++20 -stdlib=libc++ -fsyntax-only -Wall -Wextra -Wpedantic -Werror \
    -U_GNU_SOURCE -D_POSIX_C_SOURCE=200809L -I"$source_dir/trace" -I"$source_dir/process" \
    "$@" 2>&1)
status=$?
[ "$status" -ne 0 ] || exit 0
# Errors in libc++'s own headers alone (c++/v1/) say that this libc++
# cannot be checked so; any other fails.
errors=$(printf '%s\n' "$out" | grep -E '^[^ ]+:[0-9]+:[0-9]+: error:')
if [ -z "$errors" ] || printf '%s\n' "$errors" | grep -v '/c++/v1/' >/dev/null; then
    printf '%s\n' "$out"
    exit "$status"
fi
echo "skipped: the libc++ of $("$clang" --version | head -n 1) does not compile in strict POSIX mode" \
    "itself ($(printf '%s\n' "$errors" | wc -l) errors in its headers)"
