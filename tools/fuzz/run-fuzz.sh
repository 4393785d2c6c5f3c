#!/bin/bash
# Builds one fuzzer with clang and the sanitizers and runs it for a bounded time on its seeds.
#   tools/fuzz/run-fuzz.sh NAME [seconds]     NAME: ime_text, config, menu, translation or import
#   (default 45 seconds; build dir: BUILD_FUZZ_DIR, default build-fuzz; clang is installed when missing)
# What fails is kept in BUILD_FUZZ_DIR/fuzz-artifacts/NAME/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../setup-common.sh"
build=${BUILD_FUZZ_DIR:-$SRC_DIR/build-fuzz}
target=${1:?ime_text, config, menu, translation or import}
seconds=${2:-45}
install_fuzz_packages
cmake -S "$SRC_DIR" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBASEUI_SANITIZE=ON -DBASEUI_BUILD_TESTS=OFF -DBASEUI_BUILD_BENCH=OFF >/dev/null
ninja -C "$build" -j "${JOBS:-$(nproc)}" "fuzz_$target"
# The translation seeds include the catalogues the build compiles.
if [ "$target" = translation ]; then ninja -C "$build" -j "${JOBS:-$(nproc)}" translations; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The seeds: those of seeds/NAME/, and what the tree ships of the same kind.
case "$target" in
  ime_text) cp "$build"/tools/fuzz/corpus/ime_text/* "$work"/ ;; # the texts as the phone stores them
  *) cp "$here/seeds/$target"/* "$work"/ ;;
esac
case "$target" in
  config) cp "$SRC_DIR/sysroot/root/config/system.ini" "$work/staged-system.ini" ;;
  menu) for f in "$SRC_DIR"/sysroot/root/phone/resource/menu/*.xml "$SRC_DIR"/tests/fixtures/menus/*.xml; do
          cp "$f" "$work/$(basename "$(dirname "$f")")-$(basename "$f")"; done ;;
  translation) cp "$build"/sysroot/phone/resource/lang/*.qm "$work"/ ;;
  import) for f in "$SRC_DIR"/sysroot/contacts-import/*; do [ -f "$f" ] && cp "$f" "$work/staged-$(basename "$f")"; done ;;
esac
artifacts="$build/fuzz-artifacts/$target"
mkdir -p "$artifacts"
cd "$work"
ASAN_OPTIONS=detect_leaks=1 "$build/tools/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 \
  -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/" "$work"
