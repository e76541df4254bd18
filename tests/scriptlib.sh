# Sourced by the shell tests: a scratch folder removed at exit (with the
# runtime folder Qt wants), and a tally of failures.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Prints the closing tally for $1 checks and fails when any check did.
finish() {
    echo "$(($1 - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
}
