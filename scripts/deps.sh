#!/usr/bin/env bash
# Installs what building, running and testing Fivelet needs on Debian 12.
# Idempotent: when everything is present it prints nothing and touches nothing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins
    zlib1g-dev
    qt6-wayland libwayland-dev weston
    gnome-cards-data
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    desktop-file-utils appstream
    dpkg-dev lintian man-db
    fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# On a fresh machine the system may still be installing its own updates.
# apt waits for dpkg's lock itself; the lock of the package lists it cannot
# wait for, so an update that finds it held is tried again.
lock_wait=600
waited=0
until output=$($sudo apt-get -o DPkg::Lock::Timeout=$lock_wait update -qq 2>&1); do
    if ! grep -q "Could not get lock" <<<"$output" || [ "$waited" -ge "$lock_wait" ]; then
        echo "$output" >&2
        exit 1
    fi
    [ "$waited" -eq 0 ] && echo "Waiting for another package manager to finish..."
    sleep 10
    waited=$((waited + 10))
done
$sudo apt-get -o DPkg::Lock::Timeout=$lock_wait install -y -qq "${missing[@]}" >/dev/null
