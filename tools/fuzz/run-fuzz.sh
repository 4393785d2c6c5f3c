#!/bin/bash
# Builds one reader fuzzer with clang and runs it for a bounded time on its seed corpus.
#   tools/fuzz/run-fuzz.sh config|menu|translation|import [seconds]   (default 45; build dir: build-fuzz)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
build=${BUILD_FUZZ_DIR:-$src/build-fuzz}
target=${1:?config, menu, translation or import}
seconds=${2:-45}
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBASEUI_SANITIZE=ON -DBASEUI_BUILD_TESTS=OFF -DBASEUI_BUILD_BENCH=OFF >/dev/null
ninja -C "$build" "fuzz_$target"
# The translation seeds include the catalogues the build compiles.
if [ "$target" = translation ]; then ninja -C "$build" translations; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/seeds/$target"/* "$work"/
case "$target" in
  config) cp "$src/sysroot/root/config/system.ini" "$work/staged-system.ini" ;;
  menu) for f in "$src"/sysroot/root/phone/resource/menu/*.xml "$src"/tests/fixtures/menus/*.xml; do
          cp "$f" "$work/$(basename "$(dirname "$f")")-$(basename "$f")"; done ;;
  translation) cp "$build"/sysroot/phone/resource/lang/*.qm "$work"/ ;;
  import) for f in "$src"/sysroot/contacts-import/*; do [ -f "$f" ] && cp "$f" "$work/staged-$(basename "$f")"; done ;;
esac
# What fails is kept beside the build for a look afterwards.
artifacts="$build/fuzz-artifacts/$target"
mkdir -p "$artifacts"
cd "$work"
ASAN_OPTIONS=detect_leaks=1 "$build/tools/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 \
  -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/" "$work"
