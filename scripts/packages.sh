# Sourced by the project's scripts: installs the Debian packages they need
# when any is missing (apt-get, as root or through sudo). With
# --no-recommends first, without the packages they recommend.
ensure_packages() {
    recommends=
    if [ "${1:-}" = --no-recommends ]; then
        recommends=--no-install-recommends
        shift
    fi
    missing=
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing="$missing $package"
    done
    [ -n "$missing" ] || return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then
        as_root=
    elif command -v sudo >/dev/null 2>&1; then
        as_root=sudo
    else
        echo "These Debian packages are missing and need root to install:$missing" >&2
        return 1
    fi
    # shellcheck disable=SC2086
    $as_root apt-get update -q &&
        $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $recommends $missing
}

# The Debian mirror this machine's apt takes its own release from, to fetch
# the release $1 from too: the first URI of a "deb URI SUITE ..." line, or of
# a deb822 paragraph of type deb, whose suite is this system's release
# (VERSION_CODENAME in /etc/os-release) or $1 itself.
debian_mirror() {
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk -v a="$release" -v b="$1" '$1 == "deb" {
                sub(/\[[^]]*\] */, "")
                if ($3 == a || $3 == b) print $2
            }'
        for sources in /etc/apt/sources.list.d/*.sources; do
            [ -f "$sources" ] || continue
            awk -v a="$release" -v b="$1" 'BEGIN { RS = ""; FS = "\n" }
                {
                    uris = ""; deb = 0; suite = 0
                    for (i = 1; i <= NF; i++) {
                        if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs:[ \t]*/, "", uris) }
                        if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
                        if ($i ~ /^Suites:/ && ($i ~ ("[ \t]" a "([ \t]|$)") || $i ~ ("[ \t]" b "([ \t]|$)"))) suite = 1
                    }
                    if (deb && suite && uris != "") { split(uris, first, " "); print first[1] }
                }' "$sources"
        done
    } | head -n 1
}

# What building and running the game needs: Qt's Linguist tools build its
# translations in, and Qt's own translations put Qt's few texts in the
# player's language too.
BUILD_PACKAGES="build-essential cmake pkgconf qt6-base-dev libfontconfig-dev libglib2.0-dev qt6-qpa-plugins
    fonts-dejavu-core qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"

# What building the game for Windows needs besides (scripts/package-windows):
# the installer is made with msitools' wixl, run at a fixed time by faketime.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix qt6-base-dev-tools xz-utils zip wixl msitools faketime"

# What building the game for the web needs (scripts/build-web, on Debian 13):
# emscripten, this system's Qt tools for Qt for the web, Noto Sans CJK and
# fontTools for the page's fonts, wasm-opt, and zip.
WEB_PACKAGES="emscripten qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools ninja-build cmake
    xz-utils python3 python3-fonttools fonts-noto-cjk binaryen zip"

# Qt for Windows of this system's Qt version, whose tools (moc, rcc,
# lrelease) build against it. Prints its folder: $1, where it is unpacked
# from the archive of this version in ../shared/qt6*-windows/ beside the
# sources unless already there; or else ~/.cache/qt6-mingw where that holds
# this version (scripts/build-qt-windows builds it there). Prints nothing
# where neither is at hand.
qt_windows() {
    version=$(pkg-config --modversion Qt6Core | cut -d. -f1-2)
    archive=$(ls ../shared/qt6*-windows/qt6-base-"$version".*-mingw-w64-x86_64.tar.xz 2>/dev/null |
        head -n 1)
    if [ -n "$archive" ]; then
        if [ "$(qt_windows_version "$1")" != "$version" ]; then
            echo "Unpacking Qt for Windows from $archive into $1" >&2
            rm -rf "$1" && mkdir -p "$1"
            # (Qt's folder lies one or more folders deep in the archive.)
            inside=$(tar -tJf "$archive" | sed -n 's,/bin/Qt6Core\.dll$,,p' | head -n 1)
            tar -xJf "$archive" -C "$1" --strip-components="$(echo "$inside/" | tr -cd / | wc -c)" \
                "$inside" && [ "$(qt_windows_version "$1")" = "$version" ] || {
                echo "Qt $version for Windows could not be unpacked from $archive into $1" >&2
                return 1
            }
        fi
        echo "$1"
    elif [ "$(qt_windows_version "$HOME/.cache/qt6-mingw")" = "$version" ]; then
        echo "$HOME/.cache/qt6-mingw"
    fi
}

# The major.minor version of the Qt for Windows in folder $1, if any.
qt_windows_version() {
    [ -f "$1/bin/Qt6Core.dll" ] || return 0
    sed -n 's/^ *set(PACKAGE_VERSION "\([0-9]*\.[0-9]*\).*/\1/p' \
        "$1"/lib/cmake/Qt6Core/Qt6CoreConfigVersion*.cmake 2>/dev/null | head -n 1
}
