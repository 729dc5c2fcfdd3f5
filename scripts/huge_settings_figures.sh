#!/usr/bin/env bash
# The start with a settings file of 50 MB (millions of short lines): the time
# from exec to the first window (the notice about the file's size) and the
# peak resident memory, each the median of several starts on a private Xvfb
# display. Two files: 4.5 million different keys in a section of their own,
# and 11 million copies of one short line. Goal: under 1 s and under 100 MB.
#
#   scripts/huge_settings_figures.sh [path/to/fivelet]   (default: build/fivelet)
#   FIVELET_RUNS=9 FIVELET_DISPLAYS="190 199" scripts/huge_settings_figures.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-${FIVELET_BUILD_DIR:-$root/build}/fivelet}"
runs="${FIVELET_RUNS:-5}"
read -r first_display last_display <<<"${FIVELET_DISPLAYS:-70 99}"
[ -x "$bin" ] || { echo "no program at $bin (build it first)" >&2; exit 1; }
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "needs $tool (scripts/deps.sh, xvfb, xdotool)" >&2; exit 1; }
done

home="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT

display=""
for n in $(seq "$first_display" "$last_display"); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
# Until the server answers: a program started before that would abort.
for _ in $(seq 200); do DISPLAY="$display" xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" DISPLAY="$display"
export QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

python3 - "$root/tests/fixtures/ini_first_start.ini" "$home" <<'PY'
import sys
base = open(sys.argv[1], 'rb').read()
size = 50 << 20
with open(sys.argv[2] + '/distinct.ini', 'wb') as f:
    f.write(base + b"[junk]\r\n")
    n = 0
    while f.tell() < size:
        f.write(b"".join(b"k%d=%d\r\n" % (i, i % 10) for i in range(n, n + 100000)))
        n += 100000
with open(sys.argv[2] + '/repeated.ini', 'wb') as f:
    f.write(base)
    block = b"x=1\r\n" * 1000000
    while f.tell() < size:
        f.write(block)
PY

now_ns() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "Fivelet with a 50 MB settings file: $bin, median of $runs starts under Xvfb"
for kind in distinct repeated; do
    ms=() peak=()
    for _ in $(seq "$runs"); do
        cp "$home/$kind.ini" "$XDG_CONFIG_HOME/FIVELET.INI"
        touch -d '1 hour ago' "$XDG_CONFIG_HOME/FIVELET.INI"
        start=$(now_ns)
        "$bin" >/dev/null 2>"$home/stderr" &
        game_pid=$!
        deadline=$((start + 60000000000))
        until xdotool search --onlyvisible --pid "$game_pid" >/dev/null 2>&1; do
            if [ "$(now_ns)" -gt "$deadline" ] || ! kill -0 "$game_pid" 2>/dev/null; then
                echo "no window from $bin:" >&2
                cat "$home/stderr" >&2
                exit 1
            fi
        done
        ms+=($((($(now_ns) - start) / 1000000)))
        sleep 2
        peak+=("$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$game_pid/status")")
        kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
        game_pid=""
    done
    lines=$(wc -l <"$home/$kind.ini")
    printf '  %-9s (%s lines): first window %s ms, peak resident %s MB\n' "$kind" "$lines" \
        "$(printf '%s\n' "${ms[@]}" | median)" \
        "$(printf '%s\n' "${peak[@]}" | median | awk '{ printf "%.1f", $1 / 1024 }')"
done
