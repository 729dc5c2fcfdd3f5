#!/usr/bin/env bash
# Prints Fivelet's start-up figures, so that builds can be compared: private
# anonymous memory and resident memory 4 s after start, and the time from
# exec to the first window on screen. Each is the median of several normal
# starts (the game folder already laid out) on a private Xvfb display, or on
# a private headless weston. Then, from the system calls (strace), how often
# the settings file is opened in a normal start and rewritten in a first start.
#
#   scripts/start_figures.sh [path/to/fivelet]     (default: build/fivelet)
#   scripts/start_figures.sh --wayland [path]      the same under headless weston
#   scripts/start_figures.sh --compare [path]      memory side by side, X and
#       Wayland: the game, an empty Qt window (build/bench/fivelet_empty_window)
#       and GNOME Tali (/usr/games/tali, when installed) as yardsticks
#   FIVELET_RUNS=9 scripts/start_figures.sh        (default: 5 runs)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode=x
case "${1:-}" in
    --wayland) mode=wayland; shift ;;
    --compare) mode=compare; shift ;;
esac
build="${FIVELET_BUILD_DIR:-$root/build}"
bin="${1:-$build/fivelet}"
runs="${FIVELET_RUNS:-5}"
[ -x "$bin" ] || { echo "no program at $bin (build it first: scripts/build.sh)" >&2; exit 1; }

# The X server and the window lookup, installed the way scripts/deps.sh does.
missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v strace >/dev/null || missing+=(strace)
if [ "$mode" != x ]; then
    command -v weston >/dev/null || missing+=(weston)
    [ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
        dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'ok installed' ||
        missing+=(qt6-wayland)
fi
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

home="$(mktemp -d)"
xvfb_pid=""
weston_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT

display=""
# FIVELET_DISPLAYS="FIRST LAST" narrows the display numbers tried (default 70 99).
for n in $(seq ${FIVELET_DISPLAYS:-70 99}); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=":$n"
        break
    fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
done

export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" DISPLAY="$display"
export QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A headless weston in the private runtime folder, so its socket meets no other.
if [ "$mode" != x ]; then
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
        --socket=wayland-figures --idle-time=0 --no-config >"$home/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/wayland-figures" ] && break
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/wayland-figures" ] || { echo "weston did not start" >&2; exit 1; }
    sleep 0.5  # its shell's own clients
fi
# What a command needs to run on a platform (x or wayland): "${on_x[@]}" CMD.
on_x=(env QT_QPA_PLATFORM=xcb GDK_BACKEND=x11)
on_wayland=(env -u DISPLAY QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland
    WAYLAND_DISPLAY=wayland-figures)

now_ns() { date +%s%N; }

# Waits for a window of `pid` to be on screen; prints the nanosecond it was seen.
# On Wayland that is the first buffer handed to the compositor, as the
# client's protocol log (in `log`) shows it.
wait_window() {
    local pid=$1 log=${2:-} deadline=$(($(now_ns) + 10000000000))
    until if [ -n "$log" ]; then grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$log"
    else xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; fi; do
        if [ "$(now_ns)" -gt "$deadline" ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "no window from $bin" >&2
            return 1
        fi
    done
    now_ns
}

# kB of a /proc/<pid>/status field.
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Memory 4 s after a start of the command on a platform, the median of the
# runs: "anon_kb rss_kb". The window is waited for as above.
memory_at_4s() {
    local platform=$1
    shift
    local anon=() rss=() start log
    for _ in $(seq "$runs"); do
        start=$(now_ns)
        log=""
        if [ "$platform" = x ]; then
            "${on_x[@]}" "$@" >/dev/null 2>&1 &
        else
            log="$home/protocol.log"
            : >"$log"
            "${on_wayland[@]}" WAYLAND_DEBUG=client "$@" >/dev/null 2>"$log" &
        fi
        game_pid=$!
        shown=$(wait_window "$game_pid" "$log")
        echo $(((shown - start) / 1000000)) >>"$home/window_ms"
        sleep "$(awk -v s="$start" -v n="$(now_ns)" 'BEGIN { w = 4 - (n - s) / 1e9; print (w > 0 ? w : 0) }')"
        anon+=("$(status_kb "$game_pid" RssAnon)")
        rss+=("$(status_kb "$game_pid" VmRSS)")
        kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
        game_pid=""
    done
    echo "$(printf '%s\n' "${anon[@]}" | median) $(printf '%s\n' "${rss[@]}" | median)"
}

mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }

# A first start lays out the game folder and writes the settings; it is not
# one of the figures.
first_platform=x
[ "$mode" = wayland ] && first_platform=wayland
first_env="on_$first_platform[@]"
"${!first_env}" "$bin" >/dev/null 2>&1 &
game_pid=$!
sleep 3
kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
game_pid=""

if [ "$mode" = compare ]; then
    empty="$build/bench/fivelet_empty_window"
    echo "Start-up memory 4 s after start, median of $runs starts; Xvfb and headless weston"
    printf '  %-44s %22s   %22s\n' "" "X: resident, private" "Wayland: resident, private"
    row() {
        local label=$1
        shift
        local x w
        x=$(memory_at_4s x "$@")
        w=$(memory_at_4s wayland "$@")
        printf '  %-44s %10s, %9s   %10s, %9s\n' "$label" "$(mb "${x#* }")" "$(mb "${x% *}")" \
            "$(mb "${w#* }")" "$(mb "${w% *}")"
    }
    row "Fivelet, as started" "$bin"
    row "Fivelet, FIVELET_WAYLAND_BUFFERS=shm" env FIVELET_WAYLAND_BUFFERS=shm "$bin"
    row "Fivelet, FIVELET_WAYLAND_BUFFERS=opengl" env FIVELET_WAYLAND_BUFFERS=opengl "$bin"
    if [ -x "$empty" ]; then
        row "empty Qt window" "$empty"
        row "empty Qt window, shared memory only" \
            env QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$empty"
    else
        echo "  (no $empty: build the benchmarks for the empty Qt window)"
    fi
    if [ -x /usr/games/tali ]; then
        row "GNOME Tali" /usr/games/tali
    else
        echo "  (no /usr/games/tali: apt-get install tali for that yardstick)"
    fi
    exit 0
fi

rm -f "$home/window_ms"
read -r anon rss < <(memory_at_4s "$first_platform" "$bin")
platform_name="Xvfb"
[ "$mode" = wayland ] && platform_name="headless weston"
echo "Fivelet start-up figures: $bin, median of $runs normal starts under $platform_name"
printf '  %-34s %s\n' "private anonymous memory (4 s)" "$(mb "$anon")"
printf '  %-34s %s\n' "resident memory (4 s)" "$(mb "$rss")"
printf '  %-34s %s ms\n' "exec to first window" "$(median <"$home/window_ms")"
# The settings file does not depend on the platform; it is counted under X.
[ "$mode" = wayland ] && exit 0

# The settings file: opened once in a normal start (read once, then kept),
# replaced once in a first start (all 28 defaults in one write). Each start
# runs under strace until its main window has been up for a second.
traced_start() {
    local log=$1
    strace -f -qq -e trace=openat,open,rename,renameat,renameat2,fsync -o "$log" "$bin" \
        >/dev/null 2>&1 &
    local tracer=$!
    local deadline=$(($(now_ns) + 15000000000))
    # The main window's title; the start-up window has none to speak of.
    until xdotool search --onlyvisible --name "Fivelet V" >/dev/null 2>&1; do
        [ "$(now_ns)" -gt "$deadline" ] && break
        sleep 0.05
    done
    sleep 1
    pkill -P "$tracer" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
}
ini="$XDG_CONFIG_HOME/FIVELET.INI"
traced_start "$home/normal.log"
opens=$(grep -cE "open(at)?\(.*\"$ini\"" "$home/normal.log" || true)
rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
traced_start "$home/first.log"
rewrites=$(grep -cE "rename(at2?)?\(.*\"$ini\"\)" "$home/first.log" || true)
printf '  %-34s %s\n' "settings-file opens, normal start" "$opens"
printf '  %-34s %s\n' "settings rewrites, first start" "$rewrites"
