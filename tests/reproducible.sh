#!/bin/sh
# The same commit makes the same package: the Debian package, or the Windows
# ZIP and the MSI beside it, built from these sources twice, each time in another folder, under
# another umask, locale and time zone, is the same byte for byte. On a
# difference, diffoscope shows where.
#   reproducible.sh SOURCE_DIR deb
#   reproducible.sh SOURCE_DIR zip FIRST_ZIP QT_FOR_WINDOWS
# (The ZIP and the MSI are built once here and compared with FIRST_ZIP and
# the MSI beside it, which the Windows release test made from the same
# sources.)
set -u
source_dir=$1
kind=$2
first_zip=${3:-}
qt=${4:-}
. "$(dirname "$0")/scriptlib.sh"

# A second copy of the sources, in another folder, which git still dates by
# the same last commit.
copy="$work/elsewhere/trivarro"
mkdir -p "$copy"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) | tar -xf - -C "$copy"
echo "gitdir: $(git -C "$source_dir" rev-parse --absolute-git-dir)" >"$copy/.git"

# Builds the package from the sources $1 into the folder $2, under the
# environment that follows, and prints its path.
package() (
    src=$1
    build=$2
    shift 2
    case $kind in
    deb)
        env "$@" sh -c '
            cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF &&
            cmake --build "$2" -j"$(nproc)" && cd "$2" && cpack -G DEB' sh "$src" "$build" \
            >"$build.log" 2>&1 || {
            cat "$build.log" >&2
            return 1
        }
        ls "$build"/trivarro_*.deb
        ;;
    zip)
        package_windows "$src" "$build" "$qt" "$@" >"$build.log" 2>&1 || {
            cat "$build.log" >&2
            return 1
        }
        tail -n 1 "$build.log"
        ;;
    esac
)
# Each under a umask, locale and time zone of its own.
built() {
    mask=$1
    shift
    (umask "$mask" && package "$@")
}

case $kind in
deb) first=$(built 0022 "$source_dir" "$work/first" LC_ALL=C TZ=UTC) || exit 1 ;;
zip) first=$first_zip ;;
esac
second=$(built 0002 "$copy" "$work/second" LC_ALL=C.UTF-8 LANGUAGE=de TZ=Asia/Tokyo) ||
    exit 1
# Are $1 and $2 the same bytes?
same() {
    sha256sum "$1" "$2" | sed "s|$work/||"
    if cmp "$1" "$2"; then
        echo "ok: the same bytes"
    else
        diffoscope --text - "$1" "$2" 2>&1 | head -n 60
        fail "two builds of the same sources differ"
    fi
}
same "$first" "$second"
case $kind in
deb) finish 1 ;;
zip) # and the installer made beside the ZIP
    same "${first%.zip}.msi" "${second%.zip}.msi"
    finish 2
    ;;
esac
