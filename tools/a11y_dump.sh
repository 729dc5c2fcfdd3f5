#!/usr/bin/env bash
# Shows what a screen reader sees of the main window: the names, roles and
# actions of the table's controls read over the AT-SPI accessibility bus,
# after a little play through those same actions.
#
#   tools/a11y_dump.sh [output file]     (default: standard output)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-/dev/stdout}"
# The bus's registry greets on standard output too; only the dump is kept.
"$here/on_bus.sh" "$here/a11y_dump.py" | grep -v '^SpiRegistry daemon' >"$out"
