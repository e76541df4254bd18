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
