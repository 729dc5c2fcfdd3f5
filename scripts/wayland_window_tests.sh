#!/usr/bin/env bash
# Runs the window tests natively on Wayland, in a private headless weston
# (build/tests/ui_tests with QT_QPA_PLATFORM=wayland): each window opens,
# paints, belongs to the main window and answers the mouse as under X.
#
#   scripts/wayland_window_tests.sh [gtest arguments...]
#
# Headless weston has no seat: no keyboard, so the compositor makes no window
# active, and the tests that play from the keyboard or move windows cannot run
# there (they are left out below). Keyboard play on Wayland is looked at in
# tools/wayland_shots.sh, whose weston takes its keys from an X display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FIVELET_BUILD_DIR:-$root/build}"
tests="$build/tests/ui_tests"
[ -x "$tests" ] || { echo "no window tests at $tests (build them first: scripts/build.sh)" >&2; exit 1; }
command -v weston >/dev/null || { echo "no weston: scripts/deps.sh installs it" >&2; exit 1; }

runtime="$(mktemp -d)"
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --width=1280 \
    --height=1024 --socket=wayland-tests --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime/wayland-tests" ] && break
    sleep 0.05
done
[ -S "$runtime/wayland-tests" ] || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }

# Keys need the active window; the Coach window's place is the compositor's.
seatless="PlayAidsTest.*:Moves/CursorMove.*:Tables/HighScoreHighlight.Keyboard*"
seatless+=":ZoomTest.TheKeys*:CoachWindowTest.AHandEdited*:CoachWindowTest.CoachWindowLists*"
seatless+=":Detours/KeysAfterDetour.*:KeysAfterMenusTest.*:RecordWindowTest.CtrlZ*"
seatless+=":CoachWindowTest.HintBefore*:CoachWindowTest.CoachWindowSpeaks*"
# A menu opened with the mouse pops up only for a seat that clicked.
seatless+=":HistoryWindowTest.*"
# These zoom to the offscreen platform's second, larger screen, which only
# the offscreen platform has.
seatless+=":ZoomTest.*:Steps/HintAcrossZoom.*"
# Qt 6.4's text input dereferences the missing seat at a key in a line edit;
# no input method then.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-tests \
    QT_QPA_PLATFORM=wayland QT_IM_MODULE=none \
    "$tests" --gtest_filter="-$seatless" "$@"
