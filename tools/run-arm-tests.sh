#!/usr/bin/env bash
# Builds for the phone's processor (64-bit ARM, Qt 5) with Debian's cross compiler and runs the
# tests under qemu-user. Arguments go to ctest.
#   BUILD_DIR  build directory (default: build-arm64)
#   JOBS       parallel build jobs and tests (default: the number of cores)
#
# qemu-user cannot start programs of the build (QProcess starts nothing under it, and an ARM
# program started from an ARM program needs the kernel's binfmt_misc, which a container lacks).
# So phone-sim's scripts (tst_sim_*) do not run here, and of four binaries the functions that
# start a process run in the Qt 5 and Qt 6 stages only: the configuration's writers in other
# processes and as another user (tst_config), a fresh process's counters (tst_entrypoints), nm over
# the library (tst_layers), lupdate (tst_translations) and the search service quitting in a child
# process (tst_supersearch), phone-sim's screenshots of the selection colours (tst_look); their
# other functions run here one by one. The layout check (tst_layout) plays phone-sim for every
# screen and language and does not run here.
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
status=0
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 900 \
  -E '^(tst_sim_.*|tst_layout .*|tst_config|tst_entrypoints|tst_layers|tst_translations|tst_supersearch|tst_look)$' "$@" || status=1

# binary: the functions that start a process
declare -A STARTS_PROCESSES=(
  [tst_config]="twoWritersInTwoProcesses killedWriterLeavesNoStaleLock readAfterSave lockFileNotWritable"
  [tst_entrypoints]="instanceNamesCountOnAfterClosing"
  [tst_layers]="libraryClassesExported entryPointsExported"
  [tst_translations]="lupdateFindsEveryTranslatedText applicationCatalogue"
  [tst_supersearch]="quitRightAfterTheFirstSearch"
  [tst_look]="selectionColours pressedRowsAsATintOfTheSelection preeditLetterShownClearly"
)
for test in "${!STARTS_PROCESSES[@]}"; do
  functions=()
  for f in $(qemu-aarch64-static "tests/$test" -functions | sed 's/()$//'); do
    case " ${STARTS_PROCESSES[$test]} " in *" $f "*) ;; *) functions+=("$f") ;; esac
  done
  echo "== $test under qemu: ${#functions[@]} functions (not: ${STARTS_PROCESSES[$test]}) =="
  if ! env PHONE_ROOT="$BUILD_DIR/sysroot" PHONE_LOG_LEVEL=3 qemu-aarch64-static "tests/$test" "${functions[@]}" > "$test.arm.log" 2>&1; then
    grep -E '^(FAIL|   Loc|   Actual|   Expected)' "$test.arm.log" || tail -20 "$test.arm.log"
    status=1
  fi
done
exit $status
