#!/usr/bin/env bash
# Builds the fuzz targets (file readers, values-box number, stored name) with clang's libFuzzer and runs each briefly.
# A crash or a broken read-back fails the run. Without clang and libFuzzer it says so and passes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FIVELET_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FIVELET_FUZZ_SECONDS:-5}"
# FIVELET_FUZZ_RUNS=N runs each target for N inputs instead (millions for a long run).
runs="${FIVELET_FUZZ_RUNS:-}"
cxx="${FIVELET_FUZZ_CXX:-$(command -v clang++ || command -v clang++-14 || true)}"

probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if [ -z "$cxx" ] ||
    ! "$cxx" -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
    echo "fuzz: clang with libFuzzer not found, fuzz targets skipped"
    exit 0
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" >/dev/null

run() {
    local target="$1" seeds="$2"
    local corpus="$probe/$target"
    mkdir -p "$corpus"
    # Seed from the test fixtures; new inputs stay in the throw-away folder.
    cp "$root"/tests/fixtures/$seeds "$corpus"/ 2>/dev/null || true
    local limit="-max_total_time=$seconds"
    [ -n "$runs" ] && limit="-runs=$runs"
    echo "fuzz: $target (${limit#-})"
    if ! "$build/$target" "$limit" -max_len=4096 -rss_limit_mb=2048 \
        -artifact_prefix="$build/$target-" -print_final_stats=0 "$corpus" \
        >"$build/$target.log" 2>&1; then
        tail -n 40 "$build/$target.log"
        echo "fuzz: $target FAILED; the input that broke it is in $build/$target-*"
        return 1
    fi
}

status=0
run ini_reader_fuzz 'ini_*' || status=1
run highscore_reader_fuzz 'hi_*' || status=1
run box_number_fuzz 'none' || status=1
run name_round_trip_fuzz 'none' || status=1
run folded_log_fuzz 'none' || status=1
exit "$status"
