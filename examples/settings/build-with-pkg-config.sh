#!/bin/sh
# The example built with pkg-config alone, no CMake: the same program and test as its CMakeLists.txt.
#   PKG_CONFIG_PATH=<prefix>/lib/pkgconfig examples/settings/build-with-pkg-config.sh OUT_DIR
set -eu
src=$(cd "$(dirname "$0")" && pwd)
out=$1
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The Qt the library was built with: Qt5 or Qt6 (baseui.pc requires its Widgets module).
qt=$(pkg-config --print-requires baseui | sed -n 's/^\(Qt[56]\)Widgets.*/\1/p')
# Qt's moc (Qt 5 keeps it in host_bins, Qt 6 in libexecdir); baseui.pc names it.
moc=$(pkg-config --variable=moc baseui)

# The device tree: a copy of the installed one with the example's menus added.
rm -rf "$out/device"
cp -r "$(pkg-config --variable=devicedir baseui)" "$out/device"
cp -r "$src/device/." "$out/device/"
# The example's own texts: its catalogues compiled by that Qt's lrelease into the folder it adds.
case $qt in
  Qt5) lrelease="$(pkg-config --variable=host_bins Qt5Core)/lrelease" ;;
  *) lrelease="$(pkg-config --variable=bindir Qt6Core)/lrelease" ;;
esac
lang="$out/device/phone/resource/lang/settings-example"
mkdir -p "$lang"
for ts in "$src"/lang/*.ts; do
  "$lrelease" -silent "$ts" -qm "$lang/$(basename "$ts" .ts).qm"
done

# The classes with Q_OBJECT in a .cpp file include their moc output at the end.
"$moc" "$src/ExamplePages.cpp" -o "$out/ExamplePages.moc"
"$moc" "$src/tst_settings_example.cpp" -o "$out/tst_settings_example.moc"

# baseui.pc's Cflags carry what Qt asks of its users (-fPIC), its Libs the run path.
cxx=${CXX:-c++}
flags="-std=c++17 -Wall -Wextra -I$out -DEXAMPLE_DEVICE_DIR=\"$out/device\""
# shellcheck disable=SC2046,SC2086
$cxx $flags $(pkg-config --cflags baseui) -c "$src/ExamplePages.cpp" -o "$out/ExamplePages.o"
# shellcheck disable=SC2046,SC2086
$cxx $flags $(pkg-config --cflags baseui) "$src/main.cpp" "$out/ExamplePages.o" \
  -o "$out/settings-example" $(pkg-config --libs baseui)
# shellcheck disable=SC2046,SC2086
$cxx $flags $(pkg-config --cflags baseui "${qt}Test") "$src/tst_settings_example.cpp" "$out/ExamplePages.o" \
  -o "$out/tst_settings_example" $(pkg-config --libs baseui "${qt}Test")
echo "built $out/settings-example and $out/tst_settings_example"
