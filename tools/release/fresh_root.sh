#!/usr/bin/env bash
# fresh_root.sh [--again] [FOLDER]: shows that a stranger's fresh Debian 12 machine builds, tests and starts the game.
#
# In FOLDER (default /tmp/tollgard-fresh-root) it makes a minimal Debian 12 root with debootstrap, clones this
# repository's HEAD into it and, inside it, runs ./check and then ./play on a virtual screen until the Home screen is up.
# That screen is saved as FOLDER/home.png. Each run starts from a new root; only the downloaded packages are kept, in
# FOLDER/cache, so a second run downloads nothing. With --again it keeps the root of the last run, with its packages and
# build, and only brings its clone up to this HEAD: a quick look at whether a mended fault is gone.
#
# Needs: root, and debootstrap on this machine (apt-get install debootstrap). Nothing outside FOLDER is changed.
# The Debian mirror is $MIRROR, or else the one that this machine's apt sources use for bookworm.
# The build runs $JOBS jobs at a time (default 3), and so do the tests.
set -euo pipefail
again=0
[[ ${1:-} == --again ]] && again=1 && shift
[[ $# -le 1 && ${1:-} != -* ]] || { echo "usage: fresh_root.sh [--again] [FOLDER]" >&2 && exit 2; }
((EUID == 0)) || { echo "fresh_root.sh: run it as root (it uses chroot and mount)" >&2 && exit 1; }
command -v debootstrap >/dev/null || { echo "fresh_root.sh: needs debootstrap (apt-get install debootstrap)" >&2 && exit 1; }

project=$(git -C "$(dirname "$(readlink -f "$0")")" rev-parse --show-toplevel)
folder=$(readlink -m "${1:-/tmp/tollgard-fresh-root}")
root=$folder/root
jobs=${JOBS:-3}
step() { printf '\n==> %s\n' "$*"; }

# The first bookworm mirror of the apt sources, in either of their two formats.
host_mirror() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        sed -E 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
            {
                types = uris = suites = ""; enabled = "yes"
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^Types:/) types = " " substr($i, 7) " "
                    else if ($i ~ /^URIs:/) uris = substr($i, 6)
                    else if ($i ~ /^Suites:/) suites = " " substr($i, 8) " "
                    else if ($i ~ /^Enabled:/) enabled = substr($i, 9)
                }
                if (types ~ /[ \t]deb[ \t]/ && suites ~ /[ \t]bookworm[ \t]/ && enabled !~ /no/) {
                    split(uris, uri, " "); print uri[1]; exit
                }
            }' "$file"
    done
}
mirror=${MIRROR:-$(host_mirror | head -n 1)}
[[ $mirror ]] || { echo "fresh_root.sh: no bookworm mirror in the apt sources; set MIRROR" >&2 && exit 1; }

# Mount points under the root, deepest first.
mounts_under_root() {
    awk -v root="$root/" 'index($5, root) == 1 { print $5 }' /proc/self/mountinfo | sort -r
}

# Ends whatever still runs inside the root, then takes every mount off it.
release_root() {
    local pass link pid
    for pass in TERM KILL; do
        for link in /proc/[0-9]*/root; do
            [[ $(readlink "$link" 2>/dev/null) == "$root" ]] || continue
            pid=${link#/proc/}
            kill -s "$pass" "${pid%/root}" 2>/dev/null || true
        done
        [[ $pass == KILL ]] || sleep 2
    done
    local point
    while read -r point; do
        umount "$point" 2>/dev/null || umount -l "$point"
    done < <(mounts_under_root)
}
trap release_root EXIT

# In the root, as root, with no more of this machine's environment than a login would give.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        CMAKE_BUILD_PARALLEL_LEVEL="$jobs" OMP_NUM_THREADS="$jobs" "$@"
}

started=$SECONDS
release_root
[[ -z $(mounts_under_root) ]] || { echo "fresh_root.sh: $root is still mounted on" >&2 && exit 1; }
if ((again)); then
    [[ -d $root/root/tollgard/.git ]] || { echo "fresh_root.sh: no root of an earlier run in $folder" >&2 && exit 1; }
else
    step "Making a new Debian 12 root in $root from $mirror"
    rm -rf --one-file-system "$root"
    mkdir -p "$root" "$folder/cache/debootstrap" "$folder/cache/apt"
    debootstrap --variant=minbase --include=ca-certificates,git --cache-dir="$folder/cache/debootstrap" \
        bookworm "$root" "$mirror" >"$folder/debootstrap.log" ||
        { tail -n 20 "$folder/debootstrap.log" >&2 && exit 1; }
fi
# As the installer writes it; debootstrap leaves it out, and without it "localhost" is a name for nothing.
[[ -e $root/etc/hosts ]] || printf '127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
mount --bind "$folder/cache/apt" "$root/var/cache/apt/archives"

step "Cloning $(git -C "$project" rev-parse --short HEAD) into the root"
[[ -z $(git -C "$project" status --porcelain) ]] || echo "fresh_root.sh: uncommitted changes stay out of the clone" >&2
((again)) || git clone --quiet --no-local "$project" "$root/root/tollgard"
git -C "$root/root/tollgard" fetch --quiet origin
git -C "$root/root/tollgard" checkout --quiet --force --detach "$(git -C "$project" rev-parse HEAD)"

step "Running ./check in the root"
in_root /bin/bash -c 'cd /root/tollgard && ./check'
checked=$SECONDS

step "Starting ./play in the root"
in_root /root/tollgard/tools/release/reach_home.sh /root/home.png
cp "$root/root/home.png" "$folder/home.png"

step "Done in $(((SECONDS - started) / 60)) min: ./check took $(((checked - started) / 60)) min with the root's making"
