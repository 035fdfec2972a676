#!/usr/bin/env bash
# The GLES renderer's frame figures (bench/gles_bench.cpp), Release, pinned to one core: draw calls, binds,
# uploads and our own CPU time with the GL calls counted rather than executed, beside the software
# rasterizer's frame. Writes bench/results/gles.csv. BENCH_CORE picks the core (default 2), GLES_FRAMES
# the frames a salon (default 300).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
install_missing "${FURNELLE_BUILD_PACKAGES[@]}" libbenchmark-dev libgles-dev

build=build-bench
core=${BENCH_CORE:-2}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFURNELLE_BENCH=ON -DFURNELLE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target gles_bench content >/dev/null
mkdir -p bench/results
taskset -c "$core" "$build/bench/gles_bench" bench/results/gles.csv "${GLES_FRAMES:-300}"
