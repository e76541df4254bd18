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

# What building and running the game needs: Qt's Linguist tools build its
# translations in, and Qt's own translations put Qt's few texts in the
# player's language too.
BUILD_PACKAGES="build-essential cmake pkgconf qt6-base-dev libfontconfig-dev libglib2.0-dev qt6-qpa-plugins
    fonts-dejavu-core qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"

# What building the game for Windows needs besides (scripts/package-windows):
# the installer is made with msitools' wixl, run at a fixed time by faketime.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix qt6-base-dev-tools xz-utils zip wixl msitools faketime"
