# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
#
# What the scripts that build or test in a clean Debian share, sourced by them: a system made
# once with debootstrap and kept as a tarball in the cache, a throwaway copy of it with the
# mounts a system needs, and the end of that copy with whatever still runs in it. Needs root.
#
#   . scripts/chroot.sh
#   chroot_debootstrap TARBALL SUITE ARCH [OPTION...]
#                                                makes TARBALL with debootstrap, unless it is there
#   chroot_derived PREFIX SCRIPT                 names a tarball made with SCRIPT: PREFIX-KEY.tar
#   chroot_derive TARBALL BASE ARCHIVES SCRIPT   makes TARBALL from BASE with SCRIPT run inside,
#                                                unless it is there, and drops its older siblings
#   chroot_open ROOT TARBALL ARCHIVES [overlay]  unpacks TARBALL into ROOT and mounts what it needs;
#                                                with overlay, a large system opened often is kept
#                                                unpacked beside TARBALL once and seen through an
#                                                overlay of ROOT's own instead
#   chroot_bind ROOT PATH [ro]                   shows the host's PATH at the same place inside
#   chroot_run ROOT [--user UID:GID] [VAR=VALUE...] COMMAND...
#                                                runs COMMAND inside with a clean environment
#   chroot_close ROOT                            ends what runs in ROOT, unmounts and removes it
#
# ARCHIVES is a folder of the cache where apt keeps the packages it downloads, so that the next
# copy installs them without fetching.

ZNAIBOR_CACHE=${ZNAIBOR_CACHE:-/var/cache/znaibor}

# The machine's own Debian mirror, from either form of apt's source lists.
chroot_mirror() {
    local mirror
    mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null \
        | awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}')
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $0 !~ /security/ {print $2; exit}' \
        /etc/apt/sources.list)
    echo "$mirror"
}

# Another architecture's programs run under qemu-user through the kernel's binfmt_misc, which a
# container or a machine without binfmt-support's service may not have switched on.
chroot_emulate() {
    local arch=$1 format
    case "$arch" in
    arm64) format=qemu-aarch64 ;;
    armhf) format=qemu-arm ;;
    *) echo "chroot.sh: no emulator known for $arch" >&2; return 1 ;;
    esac
    [ -e "/proc/sys/fs/binfmt_misc/$format" ] || update-binfmts --enable "$format"
}

# A system packed into its tarball, which shows whole or not at all: two runs may make the same
# one at once, each through a part of its own beside it.
chroot_pack() {
    local fresh=$1 tarball=$2 part
    part=$(mktemp "$tarball.part.XXXXXX") || return 1
    chmod 644 "$part" && tar -C "$fresh" -cf "$part" . && mv "$part" "$tarball" \
        || { rm -f "$part"; return 1; }
}

# Each of the two below runs in a subshell of its own, whose end takes its half-made system down
# with it, however the caller ends.
chroot_debootstrap() (
    tarball=$1 suite=$2 arch=$3
    shift 3
    [ -s "$tarball" ] && exit 0
    mkdir -p "$(dirname "$tarball")"
    fresh=$(mktemp -d /var/tmp/znaibor-base.XXXXXX)
    log=$fresh.log
    trap 'chroot_close "$fresh"; rm -f "$log"' EXIT
    # Another architecture is unpacked here and configured inside, under its emulator.
    foreign=()
    if [ "$arch" != "$(dpkg --print-architecture)" ]; then
        chroot_emulate "$arch"
        foreign=(--foreign)
    fi
    if ! debootstrap --variant=minbase --arch="$arch" "${foreign[@]}" "$@" "$suite" "$fresh" \
        "$(chroot_mirror)" >"$log" 2>&1 \
        || { [ ${#foreign[@]} -gt 0 ] \
            && ! chroot "$fresh" /debootstrap/debootstrap --second-stage >>"$log" 2>&1; }; then
        tail -20 "$log" >&2
        exit 1
    fi
    # apt's archives are the cache's, mounted over these.
    rm -f "$fresh"/var/cache/apt/archives/*.deb
    chroot_pack "$fresh" "$tarball" || exit 1
)

# The name changes with the script, so that a changed script makes a new system.
chroot_derived() {
    echo "$1-$(printf '%s' "$2" | sha256sum | cut -c1-12).tar"
}

chroot_derive() (
    tarball=$1 base=$2 archives=$3 script=$4
    [ -s "$tarball" ] && exit 0
    fresh=$(mktemp -d /var/tmp/znaibor-derive.XXXXXX)
    trap 'chroot_close "$fresh"' EXIT
    chroot_open "$fresh" "$base" "$archives" || exit 1
    chroot_run "$fresh" DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "$script" || exit 1
    chroot_unmount "$fresh"
    rm -f "$fresh/etc/resolv.conf"
    chroot_pack "$fresh" "$tarball" || exit 1
    # One made from an older script is not used again, nor its unpacked copy.
    for stale in "${tarball%-*}"-*.tar; do
        [ "$stale" = "$tarball" ] || rm -rf --one-file-system "$stale" "${stale%.tar}"
    done
)

# The system of a tarball, kept unpacked beside it (named for it, without .tar): unpacked once
# into a folder of its own and renamed into place whole, so that two makers at a time each make
# their own and a user never sees half of one. Nothing writes to it once it is there. Prints the
# folder.
chroot_kept_unpacked() {
    local tarball=$1 kept=${1%.tar} fresh
    if [ ! -d "$kept" ]; then
        fresh=$(mktemp -d "$kept.part.XXXXXX") || return 1
        if tar -C "$fresh" -xf "$tarball" && chmod 755 "$fresh"; then
            mv -T "$fresh" "$kept" 2>/dev/null || rm -rf --one-file-system "$fresh"
        else
            rm -rf --one-file-system "$fresh"
            return 1
        fi
    fi
    [ -d "$kept" ] && echo "$kept"
}

# An overlay whose changes go to folders beside ROOT, which chroot_close removes with it; where
# the kernel has no overlay, nothing is mounted and the caller unpacks.
chroot_overlay() {
    local root=$1 tarball=$2 kept
    kept=$(chroot_kept_unpacked "$tarball") &&
        mkdir -p "$root.changes" "$root.work" &&
        mount -t overlay overlay "$root" -o "lowerdir=$kept" \
            -o "upperdir=$root.changes,workdir=$root.work" 2>/dev/null
}

chroot_open() {
    local root=$1 tarball=$2 archives=$3 how=${4:-}
    mkdir -p "$root" "$archives/partial" || return 1
    if [ "$how" != overlay ] || ! chroot_overlay "$root" "$tarball"; then
        tar -C "$root" -xf "$tarball" || return 1
    fi
    # apt downloads as a user of its own, who must reach its folders.
    chmod 755 "$root" &&
        mount -t proc proc "$root/proc" &&
        mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" &&
        mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys" &&
        mount --bind "$archives" "$root/var/cache/apt/archives" &&
        cp /etc/resolv.conf "$root/etc/resolv.conf"
}

chroot_bind() {
    local root=$1 path=$2 mode=${3:-rw}
    mkdir -p "$root$path"
    mount --bind "$path" "$root$path"
    [ "$mode" = rw ] || mount -o remount,bind,ro "$root$path"
}

chroot_run() {
    local root=$1 user=()
    shift
    if [ "${1-}" = --user ]; then
        user=(--userspec="$2")
        shift 2
    fi
    chroot "${user[@]}" "$root" /usr/bin/env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        TERM=dumb "$@"
}

chroot_unmount() {
    local root=$1 process mount
    # Whatever the chroot still runs holds its mounts: end it first.
    for process in /proc/[0-9]*; do
        if [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ]; then
            kill -9 "${process#/proc/}" 2>/dev/null || true
        fi
    done
    for mount in $(awk -v root="$root" '$2 == root || index($2, root "/") == 1 {print $2}' \
        /proc/mounts | sort -r); do
        umount -l "$mount" 2>/dev/null || true
    done
}

chroot_close() {
    local root=$1
    [ -d "$root" ] || return 0
    chroot_unmount "$root"
    rm -rf --one-file-system "$root" "$root.changes" "$root.work"
}
