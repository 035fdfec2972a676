# Cross-builds for 64-bit Arm Linux with Debian's cross compilers (crossbuild-essential-arm64), against
# the arm64 development packages installed beside the build machine's through multiarch.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries and package files come from the arm64 folders only; programs (javac, the emulator) are
# the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Test programs run under qemu-user, which finds the arm64 loader and libraries in their multiarch folders.
find_program(FURNELLE_QEMU_AARCH64 qemu-aarch64)
if(FURNELLE_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FURNELLE_QEMU_AARCH64})
endif()
