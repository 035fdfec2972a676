#!/usr/bin/env bash
# Runs the rasterizer comparison: installs what the peers need, builds Release in build-bench/, runs
# every backend pinned to one core, saves frame 0 of each as PNG and writes bench/results/.
# BENCH_CORE picks the core (default 2), BENCH_MIN_TIME the seconds per case (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
install_missing "${FURNELLE_BUILD_PACKAGES[@]}" libbenchmark-dev libpixman-1-dev libcairo2-dev libsdl2-dev

build=build-bench
out=$build/raster-results
core=${BENCH_CORE:-2}
min_time=${BENCH_MIN_TIME:-1}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFURNELLE_BENCH=ON -DFURNELLE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target raster_bench >/dev/null
mkdir -p "$out/frames" bench/results

bench="$build/bench/raster_bench"
run() { taskset -c "$core" "$bench" --benchmark_min_time="$min_time" "$@"; }
run --benchmark_out="$out/all.json" --benchmark_out_format=json
# pixman once more with its SIMD paths switched off through its own environment variable.
PIXMAN_DISABLE="mmx sse2 ssse3" run --benchmark_filter=pixman --benchmark_out="$out/pixman_nosimd.json" \
  --benchmark_out_format=json
taskset -c "$core" "$bench" --save-frames="$out/frames"

python3 bench/report.py --runs "$out/all.json" "$out/pixman_nosimd.json" --frames "$out/frames/frame_diff.csv" \
  --core "$core" --csv bench/results/raster.csv --machine bench/results/machine.txt
echo "Frames: $out/frames/*.png"
