#!/usr/bin/env bash
# Screenshots of every window at one zoom step (default 200 %), played
# through the accessibility bus: tools/zoom_shots.sh OUTPUT_FOLDER [STEP]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$1"
FIVELET_ZOOM="${2:-200}" "$here/on_bus.sh" "$here/zoom_shots.py" "$(cd "$1" && pwd)" "${2:-200}"
