#!/usr/bin/env bash
# The file fault-injection suite at length: COUNT kills in mid-save, COUNT rounds
# of two simultaneous high-score inserts and of two simultaneous setting writes,
# then a read-only and a full folder. Prints kills, corrupt files and lost entries;
# fails when any file was broken or any entry lost.
#   scripts/torture.sh [COUNT]     (default 1000)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FIVELET_BUILD_DIR:-$root/build}"
count="${1:-1000}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target file_torture >/dev/null
exec "$build/tests/file_torture" --count "$count"
