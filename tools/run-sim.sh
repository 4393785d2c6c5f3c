#!/usr/bin/env bash
# Sets up, builds and runs phone-sim. Arguments go to phone-sim (e.g. --gallery framelist, --script FILE).
# With no display phone-sim plays its tour offscreen and writes screenshots (build/phone-sim-screenshots/).
source "$(dirname "${BASH_SOURCE[0]}")/setup-common.sh"
install_packages
configure_and_build
exec "$BUILD_DIR/sim/phone-sim" "$@"
