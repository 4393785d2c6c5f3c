#!/usr/bin/env bash
# Sets up, builds and runs every test headless. Arguments go to ctest (e.g. -R framelist).
source "$(dirname "${BASH_SOURCE[0]}")/setup-common.sh"
install_packages
configure_and_build
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" "$@"
