#!/usr/bin/env bash
# Runs a script against the game as a screen reader would meet it: a private
# D-Bus session with the AT-SPI accessibility bus, a virtual display, and the
# game in a scratch home with a named player (and, with FIVELET_ZOOM set, at
# that zoom step).
#
#   tools/on_bus.sh SCRIPT.py [arguments for the script...]
#
# Installs at-spi2-core, python3-pyatspi, dbus, xvfb, imagemagick and xdotool
# when missing. Not part of the test command: it needs a display server.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FIVELET_BUILD_DIR:-$root/build}"
script="$1"
shift

need=()
for p in at-spi2-core python3-pyatspi dbus xvfb imagemagick xdotool; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${need[@]}" >/dev/null
fi
[ -x "$build/fivelet" ] || "$root/scripts/build.sh"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/data" "$scratch/runtime"
chmod 700 "$scratch/runtime"
# A named player and no sound; every other key as a first start writes it.
cat >"$scratch/config/FIVELET.INI" <<EOF
[configuration]
cardbacks=1
columns=1
dealspeed=5
name=Tester
sound=0
${FIVELET_ZOOM:+zoom=$FIVELET_ZOOM}
[values]
twos=2
threes=3
fours=4
fives=5
sixes=6
sevens=7
eights=8
nines=9
tens=10
jacks=15
queens=20
kings=25
aces=50
onepair=0
twopairs=0
prial=0
fullhouse=50
run=60
flush=70
fivelet=100
bonreq=250
bonval=50
draws=3
EOF

export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
display="${FIVELET_ON_BUS_DISPLAY:-:$((90 + RANDOM % 100))}"
# FIVELET_ON_BUS_WAYLAND=1: the game runs natively on Wayland, in a weston
# that shows its screen in the virtual display and takes its keys from there.
wayland="${FIVELET_ON_BUS_WAYLAND:-}"

dbus-run-session -- bash -c '
    set -euo pipefail
    Xvfb "$1" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY="$1"
    sleep 1
    compositor=""
    if [ -n "$4" ]; then
        # No on-screen keyboard over the name dialog.
        printf "[input-method]\npath=\n" >"$XDG_RUNTIME_DIR/weston.ini"
        weston --backend=x11-backend.so --use-pixman --width=1280 --height=1024 \
            --socket=wayland-bus --idle-time=0 -c "$XDG_RUNTIME_DIR/weston.ini" --debug \
            >/dev/null 2>&1 &
        compositor=$!
        sleep 2
        export WAYLAND_DISPLAY=wayland-bus QT_QPA_PLATFORM=wayland
    fi
    "$2/fivelet" >/dev/null 2>&1 &
    game=$!
    status=0
    script="$3"
    shift 4
    /usr/bin/python3 "$script" "$@" || status=$?
    kill "$game" $compositor "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status
' bash "$display" "$build" "$(cd "$(dirname "$script")" && pwd)/$(basename "$script")" "$wayland" "$@"
