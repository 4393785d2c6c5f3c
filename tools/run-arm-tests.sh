#!/usr/bin/env bash
# Builds for the phone's processor (64-bit ARM, Qt 5) with Debian's cross compiler and runs the
# tests under qemu-user. Arguments go to ctest.
#   BUILD_DIR  build directory (default: build-arm64)
#   JOBS       parallel build jobs and tests (default: the number of cores)
#
# Not run here: the tests that start programs of the build, which qemu-user cannot do (QProcess
# starts nothing under it, and an ARM program started from an ARM program needs the kernel's
# binfmt_misc, which a container does not have). They are phone-sim's scripts (tst_sim_*), the
# configuration's writers in other processes (tst_config), the counters of a fresh process
# (tst_entrypoints), the symbol list read with nm (tst_layers) and lupdate's run (tst_translations).
# The install test is left out of the cross build itself.
set -euo pipefail
BUILD_DIR=${BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-arm64}
source "$(dirname "${BASH_SOURCE[0]}")/setup-common.sh"
install_arm_packages
cmake -S "$SRC_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$SRC_DIR/cmake/aarch64-linux-gnu.cmake" -DBASEUI_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 900 \
  -E '^(tst_sim_.*|tst_config|tst_entrypoints|tst_layers|tst_translations)$' "$@"
