# Cross build for the phone's processor (64-bit ARM) from Debian's packages: the cross compiler
# (crossbuild-essential-arm64), the :arm64 Qt and FriBidi development packages through multiarch,
# and qemu-user-static, which runs the build's own tools and the tests.
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Multiarch: the ARM libraries and their CMake packages lie under /usr/lib/aarch64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# moc, rcc and lrelease are the build machine's: Debian's ARM Qt packages point at the same
# /usr/lib/qt5/bin, and the Linguist tools' CMake package is taken from the build machine's.
set(Qt5LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools CACHE PATH "")
