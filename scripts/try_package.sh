#!/usr/bin/env bash
# Installs the Debian package into a throw-away root folder, starts the
# installed program once without a screen, and checks that it laid out the
# game folder from its installed data. As root the package goes through dpkg
# (install, install again as an upgrade, remove, purge); otherwise it is only
# unpacked. Nothing outside the throw-away folder is touched.
#   scripts/try_package.sh [path/to/fivelet_*.deb]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="${1:-$(ls "${FIVELET_PKG_BUILD_DIR:-$root/build-pkg}"/fivelet_*.deb)}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
target="$scratch/root"
mkdir -p "$target"

as_root=false
[ "$(id -u)" -eq 0 ] && as_root=true
dpkg_in_target() {
    # The host's own packages are not in the throw-away root, so its
    # dependencies cannot be met there; they are on the host.
    dpkg --root="$target" --log=/dev/null --force-depends --force-script-chrootless "$@" \
        >>"$scratch/dpkg.log" 2>&1 || {
        cat "$scratch/dpkg.log" >&2
        echo "try_package: dpkg $* failed" >&2
        exit 1
    }
}
if $as_root; then
    mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
    touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
    dpkg_in_target --install "$deb"
    dpkg_in_target --install "$deb"
    dpkg-query --admindir="$target/var/lib/dpkg" -W -f='${Status}\n' fivelet |
        grep -qx 'install ok installed' || {
        echo "try_package: fivelet is not installed in the throw-away root" >&2
        exit 1
    }
else
    dpkg-deb --extract "$deb" "$target"
fi

# The installed metainfo, desktop entry and icon agree with each other.
if command -v appstreamcli >/dev/null &&
    ! appstreamcli validate-tree --no-net --pedantic "$target" >"$scratch/appstream.log" 2>&1; then
    cat "$scratch/appstream.log" >&2
    echo "try_package: the installed AppStream data does not validate" >&2
    exit 1
fi

program="$target/usr/games/fivelet"
# The program and its sound module find every library and symbol they need.
for binary in "$program" "$target"/usr/lib/*/fivelet/*.so; do
    if ldd -r "$binary" 2>&1 | grep -E 'not found|undefined symbol'; then
        echo "try_package: $binary cannot be loaded" >&2
        exit 1
    fi
done
data="$target/usr/share/games/fivelet"
# A mark on the installed help shows that the game folder's copy came from
# the installed data folder, not from the copy built into the program.
echo "installed copy" >>"$data/fivelet.hlp"

home="$scratch/home"
mkdir -p "$home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
run() {
    env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" LANG=C.UTF-8 "$@"
}

version="$(run "$program" --version)"
[ "$version" = "Fivelet $(dpkg-deb --field "$deb" Version)" ] || {
    echo "try_package: --version printed '$version'" >&2
    exit 1
}

# Started once: it must still be running after a few seconds.
status=0
run timeout 4 "$program" -platform offscreen >"$scratch/run.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
    cat "$scratch/run.log" >&2
    echo "try_package: the installed program ended with status $status" >&2
    exit 1
fi
folder="$home/.local/share/fivelet"
for name in deal.wav yes.wav no.wav fivelet.hlp hi1.dat hi2.dat hi.dat; do
    [ -f "$folder/$name" ] || {
        echo "try_package: the game folder lacks $name" >&2
        exit 1
    }
done
for name in deal.wav yes.wav no.wav fivelet.hlp; do
    cmp -s "$data/$name" "$folder/$name" || {
        echo "try_package: $name in the game folder is not the installed one" >&2
        exit 1
    }
done
[ -f "$home/.config/FIVELET.INI" ] || {
    echo "try_package: no settings file was written" >&2
    exit 1
}

if $as_root; then
    dpkg_in_target --remove fivelet
    dpkg_in_target --purge fivelet
    left="$(find "$target/usr" -mindepth 1 2>/dev/null || true)"
    if [ -n "$left" ]; then
        echo "try_package: left behind after purge:" >&2
        echo "$left" >&2
        exit 1
    fi
    echo "try_package: installed, upgraded, started, removed and purged $(basename "$deb")"
else
    echo "try_package: unpacked and started $(basename "$deb")"
fi
