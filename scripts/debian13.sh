# Sourced by the scripts that work in a clean Debian 13 (scripts/check-debian13,
# scripts/release-windows, scripts/release-web), after scripts/packages.sh:
# the minimal trixie they start from, made once and kept, the sources they
# take there, and the container they run it as.

# Makes the minimal trixie (debootstrap --variant=minbase) in $1/trixie, once,
# from the Debian mirror this machine's apt names.
debian13_system() {
    ensure_packages --no-recommends debootstrap
    base="$1/trixie"
    [ ! -x "$base/usr/bin/apt-get" ] || return 0
    source=$(debian_mirror trixie)
    [ -n "$source" ] || {
        echo "apt's sources name no Debian mirror" >&2
        return 1
    }
    rm -rf "$base" "$base.new"
    debootstrap --variant=minbase trixie "$base.new" "$source" &&
        mv "$base.new" "$base"
}

# Packs the sources as they stand into the tar file $1, changes not yet
# committed included, without their history (or, outside git, the folder
# but its build folders); and dates them by the last commit, where git has
# one and SOURCE_DATE_EPOCH is not set.
debian13_sources() {
    if git rev-parse --git-dir >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf "$1"
        [ -n "${SOURCE_DATE_EPOCH:-}" ] || SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        tar -cf "$1" --exclude='./build*' .
    fi
}

# Makes $2 a fresh copy of the trixie in $1, which can reach the network.
debian13_copy() {
    rm -rf "$2"
    cp -a "$1/trixie" "$2"
    cp /etc/resolv.conf "$2/etc/resolv.conf"
}

# Runs `sh SCRIPT` ($3, a path inside it) in the system $1 as a container of
# its own (its own mount, process, host name and IPC namespaces, entered
# with pivot_root rather than chroot, so that what runs there may make
# namespaces of its own as on a real Debian 13), with apt's downloads kept
# in $2, in an environment of nothing but what follows (NAME=value ...) and
# HOME, PATH and TERM.
debian13_run() {
    mkdir -p "$2"
    unshare --mount --pid --fork --uts --ipc sh -eu -c '
        root=$1
        archives=$2
        script=$3
        shift 3
        mount --make-rprivate /
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        mount -t tmpfs tmpfs "$root/run"
        mount --bind "$archives" "$root/var/cache/apt/archives"
        hostname trixie
        mkdir -p "$root/.host"
        cd "$root"
        pivot_root . .host
        umount -l /.host
        rmdir /.host
        exec env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            TERM=dumb "$@" sh "$script"
    ' sh "$@"
}
