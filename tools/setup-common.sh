# Shared by run-sim.sh, run-tests.sh, run-arm-tests.sh and fuzz/run-fuzz.sh: installs what is missing,
# then configures and builds.
#   BUILD_DIR        build directory (default: build)
#   BASEUI_SANITIZE  1 for an AddressSanitizer + UndefinedBehaviorSanitizer build
#   BASEUI_NO_APT    1 never calls apt-get (the packages are there already)
#   BASEUI_QT_MAJOR  5 or 6: the Qt to build with (default: Qt 5); one Qt a build directory
#   JOBS             parallel build jobs (default: the number of cores)
set -euo pipefail

SRC_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$SRC_DIR/build}
# Both Qt 5.15 and Qt 6 (BASEUI_QT_MAJOR picks), each with its Linguist tools (lrelease builds the
# translation catalogues); Qt 6's platform plugins, offscreen among them, come in a package of their own.
PACKAGES=(cmake g++ ninja-build pkg-config qtbase5-dev qtbase5-dev-tools libqt5svg5-dev libqt5sql5-sqlite
  qttools5-dev-tools qttools5-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-qpa-plugins qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  fonts-dejavu-core libfribidi-dev libphonenumber-dev libicu-dev)

# The cross build for the phone's processor (tools/run-arm-tests.sh): the cross compiler, the ARM
# libraries through multiarch (the build machine's Qt tools, moc and lrelease, serve both), and
# qemu to run what was built.
ARM_PACKAGES=(crossbuild-essential-arm64 qemu-user-static qtbase5-dev:arm64 libqt5svg5-dev:arm64
  libqt5sql5-sqlite:arm64 libfribidi-dev:arm64 libphonenumber-dev:arm64 libicu-dev:arm64)

# The fuzzers (tools/fuzz/run-fuzz.sh): clang with libFuzzer and its sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# Installs those of the packages named that are missing (nothing with BASEUI_NO_APT=1).
install_missing() {
  [ "${BASEUI_NO_APT:-0}" = 1 ] && return 0
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "missing packages: $missing (install them, or run as root)" >&2; exit 1; }
    sudo=sudo
  fi
  echo "installing: $missing"
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends $missing
}

install_packages() { install_missing "${PACKAGES[@]}"; }
install_fuzz_packages() { install_missing "${FUZZ_PACKAGES[@]}"; }

# The ARM packages beside the build machine's: multiarch needs both of a library at one version,
# so the plan may upgrade a few of the machine's own libraries, but it must never remove one.
install_arm_packages() {
  [ "${BASEUI_NO_APT:-0}" = 1 ] && return 0
  local missing
  missing=$(missing_packages "${ARM_PACKAGES[@]}")
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" != 0 ] && sudo=sudo
  echo "installing: $missing"
  dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  # shellcheck disable=SC2086
  if apt-get -s -o DPkg::Lock::Timeout=900 install --no-install-recommends $missing | grep -q '^Remv'; then
    echo "installing the ARM packages would remove packages of this machine; not installing" >&2
    exit 1
  fi
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends $missing
}

configure_and_build() {
  local sanitize=OFF
  [ "${BASEUI_SANITIZE:-0}" = 1 ] && sanitize=ON
  local qt=()
  [ -n "${BASEUI_QT_MAJOR:-}" ] && qt=(-DBASEUI_QT_MAJOR="$BASEUI_QT_MAJOR")
  cmake -S "$SRC_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBASEUI_SANITIZE=$sanitize "${qt[@]}"
  cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
}
