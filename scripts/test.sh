#!/usr/bin/env bash
# Installs what is missing, builds Fivelet and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FIVELET_BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
"$root/scripts/fuzz.sh"
# The Debian package: built, checked, installed into a throw-away root and started.
"$root/scripts/package.sh"
"$root/scripts/try_package.sh"
# The window tests once more, natively on Wayland in a headless weston.
"$root/scripts/wayland_window_tests.sh" --gtest_brief=1
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
