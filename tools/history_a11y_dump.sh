#!/usr/bin/env bash
# Shows what a screen reader sees of the Statistics window and of a review:
# the game is started over the accessibility bus on a copy of RECORD (a
# games.sqlite; bench/fivelet_statistics_bench --write makes one).
#
#   tools/history_a11y_dump.sh RECORD [output file]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export FIVELET_RECORD="$(realpath "$1")"
out="${2:-/dev/stdout}"
"$here/on_bus.sh" "$here/history_a11y_dump.py" | grep -v '^SpiRegistry daemon' >"$out"
