#!/bin/sh
# The translations are whole and in step with the sources: lupdate, run on
# the sources as the update target runs it, changes no .ts file (no message
# missing, none left that the sources no longer have), and every message of
# every language has a translation.
#   translations.sh LUPDATE "OPTIONS" TS_FILES... -- SOURCES...
set -u
lupdate=$1
options=$2
shift 2
. "$(dirname "$0")/scriptlib.sh"
ts_files=
while [ "$1" != -- ]; do
    ts_files="$ts_files $1"
    shift
done
shift
checks=0
for ts in $ts_files; do
    checks=$((checks + 2))
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # shellcheck disable=SC2086
    "$lupdate" -silent $options "$@" -ts "$copy" >"$work/lupdate.out" 2>&1 ||
        fail "$(basename "$ts"): lupdate: $(cat "$work/lupdate.out")"
    cmp -s "$ts" "$copy" || {
        fail "$(basename "$ts") is out of date with the sources" \
            "(cmake --build build --target update_translations):"
        diff "$ts" "$copy" | head -20
    }
    if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"\|<translation></translation>\|<translation/>' "$ts"; then
        fail "$(basename "$ts") has messages without a translation:"
        grep -B3 'type="unfinished"\|<translation></translation>\|<translation/>' "$ts" |
            grep '<source>' | head -10
    fi
done
echo "$(echo $ts_files | wc -w) translations checked"
finish "$checks"
