#!/usr/bin/env bash
# Installs what is missing, builds Fivelet and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
exec "${FIVELET_BUILD_DIR:-$root/build}/fivelet" "$@"
