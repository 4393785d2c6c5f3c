#!/bin/bash
# Builds the IME text fuzzer with clang and runs it for a bounded time on the seed corpus.
#   tools/ime-fuzz/run-fuzz.sh [seconds]      (default 60; build dir: build-fuzz)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
build=${BUILD_FUZZ_DIR:-$src/build-fuzz}
seconds=${1:-60}
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBASEUI_SANITIZE=ON -DBASEUI_BUILD_TESTS=OFF -DBASEUI_BUILD_BENCH=OFF >/dev/null
ninja -C "$build" fuzz_ime_text
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/tools/ime-fuzz/corpus/* "$work"/
cd "$work"
ASAN_OPTIONS=detect_leaks=1 "$build/tools/ime-fuzz/fuzz_ime_text" -max_total_time="$seconds" -max_len=8192 \
  -timeout=10 -print_final_stats=1 "$work"
