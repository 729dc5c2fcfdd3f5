#!/usr/bin/env bash
# Prints Fivelet's start-up figures, so that builds can be compared: private
# anonymous memory and resident memory 4 s after start, and the time from
# exec to the first window on screen. Each is the median of several normal
# starts (the game folder already laid out) on a private Xvfb display. Then,
# from the system calls (strace), how often the settings file is opened in a
# normal start and rewritten in a first start.
#
#   scripts/start_figures.sh [path/to/fivelet]     (default: build/fivelet)
#   FIVELET_RUNS=9 scripts/start_figures.sh        (default: 5 runs)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-${FIVELET_BUILD_DIR:-$root/build}/fivelet}"
runs="${FIVELET_RUNS:-5}"
[ -x "$bin" ] || { echo "no program at $bin (build it first: scripts/build.sh)" >&2; exit 1; }

# The X server and the window lookup, installed the way scripts/deps.sh does.
missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v strace >/dev/null || missing+=(strace)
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
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT

display=""
for n in $(seq 70 99); do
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

now_ns() { date +%s%N; }

# Waits for a window of `pid` to be on screen; prints the nanosecond it was seen.
wait_window() {
    local pid=$1 deadline=$(($(now_ns) + 10000000000))
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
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

# A first start lays out the game folder and writes the settings; it is not
# one of the figures.
"$bin" >/dev/null 2>&1 &
game_pid=$!
wait_window "$game_pid" >/dev/null
sleep 2
kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
game_pid=""

window_ms=() anon_kb=() rss_kb=()
for _ in $(seq "$runs"); do
    start=$(now_ns)
    "$bin" >/dev/null 2>&1 &
    game_pid=$!
    shown=$(wait_window "$game_pid")
    window_ms+=($(((shown - start) / 1000000)))
    sleep "$(awk -v s="$start" -v n="$(now_ns)" 'BEGIN { w = 4 - (n - s) / 1e9; print (w > 0 ? w : 0) }')"
    anon_kb+=("$(status_kb "$game_pid" RssAnon)")
    rss_kb+=("$(status_kb "$game_pid" VmRSS)")
    kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
    game_pid=""
done

mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
echo "Fivelet start-up figures: $bin, median of $runs normal starts under Xvfb"
printf '  %-34s %s\n' "private anonymous memory (4 s)" "$(mb "$(printf '%s\n' "${anon_kb[@]}" | median)")"
printf '  %-34s %s\n' "resident memory (4 s)" "$(mb "$(printf '%s\n' "${rss_kb[@]}" | median)")"
printf '  %-34s %s ms\n' "exec to first window" "$(printf '%s\n' "${window_ms[@]}" | median)"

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
