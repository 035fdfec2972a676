#!/usr/bin/env bash
# Cross-builds the game's library and its tests for arm64 in build-arm64/ (Debian's cross compilers and
# cmake/aarch64-linux-gnu.cmake, no desktop host, no sanitizers: ASan stops with a fatal error under
# qemu-user) and runs every test under qemu-user; the jvm tests too when an arm64 JDK is installed
# (/usr/lib/jvm/*-arm64, or one named by FURNELLE_TARGET_JAVA_HOME). It also checks that artgen built
# for arm64 draws the same content as the build machine's, which the build uses. Not part of ./test.
# Arguments go to ctest.
# With --bench first it builds the raster benchmark in build-arm64-bench/ instead and times ours, the
# reference and the NEON kernel under qemu (BENCH_MIN_TIME seconds per case, default 1): emulated times
# mean nothing on their own, only their ratios do.
#
# WARNING: the arm64 packages come through multiarch (dpkg --add-architecture arm64). A library that is
# installed for both architectures must be the same version for both, so installing its arm64 package
# upgrades the machine's amd64 package (libc6, zlib1g, libpng16-16, libcurl4, ...) to the same point
# release. Nothing is removed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh

bench=0
if [ "${1:-}" = "--bench" ]; then
  bench=1
  shift
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "Adding the arm64 architecture to dpkg"
  $sudo dpkg --add-architecture arm64
fi
# The build machine's side: compilers and the libraries of the build machine's artgen, the JDK's javac
# and JNI headers; the target's side: cross compilers, the emulator and the arm64 development packages.
packages=(build-essential cmake pkg-config libpng-dev zlib1g-dev openjdk-17-jdk-headless
  crossbuild-essential-arm64 qemu-user libpng-dev:arm64 zlib1g-dev:arm64 libpugixml-dev:arm64
  libcurl4-openssl-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libgles-dev:arm64 libegl-dev:arm64
  libegl-mesa0:arm64 libgl1-mesa-dri:arm64)
[ "$bench" -eq 1 ] && packages+=(libbenchmark-dev:arm64)
install_missing "${packages[@]}"

toolchain=cmake/aarch64-linux-gnu.cmake
if [ "$bench" -eq 1 ]; then
  build=build-arm64-bench
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DFURNELLE_DESKTOP=OFF \
    -DFURNELLE_TESTS=OFF -DFURNELLE_BENCH=ON >/dev/null
  cmake --build "$build" -j"$(nproc)" --target raster_bench >/dev/null
  qemu-aarch64 "$build/bench/raster_bench" --benchmark_min_time="${BENCH_MIN_TIME:-1}" \
    --benchmark_filter='/ours(_reference|_neon)?/' --benchmark_counters_tabular=true
  exit 0
fi

# A JDK of the target, for the jvm tests.
jdk=${FURNELLE_TARGET_JAVA_HOME:-}
if [ -z "$jdk" ]; then
  for candidate in /usr/lib/jvm/*-arm64; do
    if [ -x "$candidate/bin/java" ] && [ -f "$candidate/lib/server/libjvm.so" ]; then
      jdk=$candidate
    fi
  done
fi
if [ -n "$jdk" ]; then
  echo "jvm tests in the arm64 JDK at $jdk"
else
  echo "No arm64 JDK installed: the jvm tests are left out"
fi

build=build-arm64
# Asserts stay on, as in ./test; -O2 because everything runs emulated.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O2 \
  -DFURNELLE_DESKTOP=OFF -DFURNELLE_TARGET_JAVA_HOME="$jdk" >/dev/null
mkdir -p "$build"
if ! cmake --build "$build" -j"$(nproc)" >"$build/build.log" 2>&1; then
  grep -E "error|Error" -A3 "$build/build.log" | head -n 80
  echo "Build failed; the whole log is $build/build.log"
  exit 1
fi
# The build uses the build machine's artgen; an arm64 artgen must draw the very same pictures and sounds,
# or frames would differ on an arm64 machine that builds for itself.
cmake -S tools/artgen -B "$build/artgen-arm64" -DCMAKE_TOOLCHAIN_FILE="$PWD/$toolchain" -DCMAKE_BUILD_TYPE=Release \
  >/dev/null
cmake --build "$build/artgen-arm64" -j"$(nproc)" >/dev/null
rm -rf "$build/artgen-arm64/out"
qemu-aarch64 "$build/artgen-arm64/artgen" resources "$build/artgen-arm64/out" >/dev/null
if ! diff -rq "$build/resources" "$build/artgen-arm64/out"; then
  echo "artgen draws other content on arm64 than on the build machine (above)"
  exit 1
fi
echo "artgen on arm64 draws the same content as on the build machine"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
