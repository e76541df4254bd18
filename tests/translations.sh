#!/bin/sh
# The translations are whole and in step with the sources: lupdate, run on
# the sources as the update target runs it, changes no .ts file (no message
# missing, none left that the sources no longer have), and every message of
# every language has a translation. The sources include the texts of the
# desktop entry and the AppStream metadata (contexts DesktopEntry and
# AppStream); where the build writes those files, each carries every
# language's translation of each of its texts.
#   translations.sh LUPDATE "OPTIONS" DESKTOP_ENTRY METAINFO TS_FILES... -- SOURCES...
# (DESKTOP_ENTRY and METAINFO as built, or empty where the build writes
# none.)
set -u
lupdate=$1
options=$2
desktop_entry=$3
metainfo=$4
shift 4
. "$(dirname "$0")/scriptlib.sh"
ts_files=
while [ "$1" != -- ]; do
    ts_files="$ts_files $1"
    shift
done
shift
# The number of messages in the context $1 of the .ts file $2.
messages_in() {
    awk -v context="<name>$1</name>" '
        index($0, context) { inside = 1 }
        inside && /<message/ { n++ }
        inside && /<\/context>/ { inside = 0 }
        END { print n + 0 }' "$2"
}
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
    # Every message that counts something (%n) is a plural message, with
    # every form the language's grammar has, as many as lupdate makes for
    # the language in a new file.
    checks=$((checks + 1))
    language=$(sed -n 's/.*<TS [^>]*language="\([^"]*\)".*/\1/p' "$ts")
    rm -f "$work/new.ts"
    # shellcheck disable=SC2086
    "$lupdate" -silent $options "$@" -target-language "$language" -ts "$work/new.ts" \
        >"$work/lupdate.out" 2>&1
    forms=$(awk '/<message numerus="yes">/ { n = 0; counting = 1 }
        counting && /<numerusform/ { n++ }
        counting && /<\/message>/ { print n; exit }' "$work/new.ts")
    faults=$(awk -v forms="$forms" '
        /<message>/ { plain = 1 }
        /<message numerus="yes">/ { plain = 0; n = 0; counting = 1 }
        /<source>/ { source = $0; sub(/^ *<source>/, "", source); sub(/<\/source>.*/, "", source) }
        plain && /<source>.*%n/ { print "not a plural message: " source }
        counting && /<numerusform>[^<]+<\/numerusform>/ { n++ }
        counting && /<\/message>/ {
            if (n != forms) print n " of " forms " plural forms: " source
            counting = 0
        }' "$ts")
    [ -n "$forms" ] && [ -z "$faults" ] ||
        fail "$(basename "$ts") ($language, ${forms:-no} plural forms): $faults"
    # As the build wrote them: Key[de]=... and <p xml:lang="de">...
    if [ -n "$desktop_entry" ]; then
        checks=$((checks + 1))
        texts=$(messages_in DesktopEntry "$ts")
        written=$(grep -c "^[A-Za-z]*\[$language\]=" "$desktop_entry")
        [ "$texts" -gt 0 ] && [ "$written" = "$texts" ] ||
            fail "$(basename "$desktop_entry") has $written of $texts texts in $language"
        checks=$((checks + 1))
        texts=$(messages_in AppStream "$ts")
        written=$(grep -c "xml:lang=\"$language\"" "$metainfo")
        [ "$texts" -gt 0 ] && [ "$written" = "$texts" ] ||
            fail "$(basename "$metainfo") has $written of $texts texts in $language"
    fi
done
echo "$(echo $ts_files | wc -w) translations checked"
finish "$checks"
