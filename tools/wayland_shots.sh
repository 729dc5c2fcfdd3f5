#!/usr/bin/env bash
# Screenshots of every window of the game running natively on Wayland: a
# weston (its X11 backend, inside a private Xvfb, so that it has a seat with a
# keyboard and a pointer) shows the game, the accessibility bus opens the
# windows, and weston's own screenshot tool takes them.
#
#   tools/wayland_shots.sh OUTPUT_FOLDER
#   FIVELET_ON_BUS_DISPLAY=:N names the virtual display (default: one of :90 to :189)
#
# Needs what tools/on_bus.sh installs, and weston and qt6-wayland.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mkdir -p "$1"
out="$(cd "$1" && pwd)"
for p in weston qt6-wayland; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || {
        echo "missing $p: scripts/deps.sh installs it" >&2
        exit 1
    }
done

FIVELET_ON_BUS_WAYLAND=1 "$root/tools/on_bus.sh" "$root/tools/wayland_shots.py" "$out"
