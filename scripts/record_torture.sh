#!/usr/bin/env bash
# The record of games at length: COUNT kill -9s of a copy in scripted play,
# each followed by PRAGMA integrity_check and a comparison of the game
# resumed from the file with the state after the last event in it; then
# rounds of two copies playing on one file at once, and a full disk and a
# read-only folder (these two need root for their small mounts). Prints
# kills, differences and damaged files; fails on any of them. Last, COUNT
# kills around the end of a game with the real top-ten files: its entry
# must stand in hi1.dat exactly once.
#   scripts/record_torture.sh [COUNT] [SEED]     (default 500, a seed from the clock)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FIVELET_BUILD_DIR:-$root/build}"
count="${1:-500}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target record_torture >/dev/null
exec "$build/tests/record_torture" --kills "$count" ${2:+--seed "$2"} all
