#!/usr/bin/env bash
# Runs the rasterizer comparison: installs what the peers need, unpacks and builds the Blend2D peer from
# the shared source snapshots inside build-bench/ (never in the repository), builds Release in
# build-bench/, runs every backend pinned to one core, saves frame 0 of each as PNG and writes
# bench/results/. BENCH_CORE picks the core (default 2), BENCH_MIN_TIME the seconds per case (default 1,
# each case run BENCH_REPETITIONS times, default 5),
# FURNELLE_PEERS the folder holding blend2d.tar.gz and asmjit.tar.gz (default shared/peers beside the checkout or a parent).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
install_missing "${FURNELLE_BUILD_PACKAGES[@]}" libbenchmark-dev libpixman-1-dev libcairo2-dev libsdl2-dev

build=build-bench
out=$build/raster-results
core=${BENCH_CORE:-2}
min_time=${BENCH_MIN_TIME:-1}
# The shared folder beside the checkout, or beside one of its parents (worktrees sit deeper).
peers_src=${FURNELLE_PEERS:-}
if [ -z "$peers_src" ]; then
  d=$(pwd)
  while [ "$d" != / ] && [ ! -d "$d/../shared/peers" ]; do d=$(dirname "$d"); done
  peers_src=$d/../shared/peers
fi

# Blend2D: unpacked side by side with AsmJit and built once per snapshot; left out when the archives are absent.
peers=$(pwd)/$build/peers
blend2d_flag=()
if [ -f "$peers_src/blend2d.tar.gz" ] && [ -f "$peers_src/asmjit.tar.gz" ]; then
  stamp=$(cat "$peers_src/blend2d.tar.gz" "$peers_src/asmjit.tar.gz" | sha256sum | cut -c1-16)
  if [ ! -f "$peers/blend2d-build/libblend2d.a" ] || [ "$(cat "$peers/stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$peers" && mkdir -p "$peers"
    tar -xzf "$peers_src/blend2d.tar.gz" -C "$peers"
    tar -xzf "$peers_src/asmjit.tar.gz" -C "$peers"
    cmake -S "$peers/blend2d" -B "$peers/blend2d-build" -DCMAKE_BUILD_TYPE=Release -DBLEND2D_STATIC=ON \
      -DASMJIT_DIR="$peers/asmjit" >/dev/null
    cmake --build "$peers/blend2d-build" -j"$(nproc)" >/dev/null
    echo "$stamp" >"$peers/stamp"
  fi
  blend2d_flag=(-DFURNELLE_BLEND2D_ROOT="$peers")
else
  echo "No Blend2D snapshot in $peers_src: the comparison runs without it"
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFURNELLE_BENCH=ON -DFURNELLE_TESTS=OFF "${blend2d_flag[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target raster_bench >/dev/null
mkdir -p "$out/frames" bench/results

bench="$build/bench/raster_bench"
# Each case runs BENCH_REPETITIONS times (default 5), the runs of all cases shuffled together; the report
# keeps each case's run with the least median, so that a burst of load on the shared machine hits no
# backend alone.
run() {
  taskset -c "$core" "$bench" --benchmark_min_time="$min_time" --benchmark_repetitions="${BENCH_REPETITIONS:-5}" \
    --benchmark_enable_random_interleaving=true "$@"
}
run --benchmark_out="$out/all.json" --benchmark_out_format=json
# pixman once more with its SIMD paths switched off through its own environment variable.
PIXMAN_DISABLE="mmx sse2 ssse3" run --benchmark_filter=pixman --benchmark_out="$out/pixman_nosimd.json" \
  --benchmark_out_format=json
taskset -c "$core" "$bench" --save-frames="$out/frames"

python3 bench/report.py --runs "$out/all.json" "$out/pixman_nosimd.json" --frames "$out/frames/frame_diff.csv" \
  --core "$core" --csv bench/results/raster.csv --machine bench/results/machine.txt --blend2d "$peers"
echo "Frames: $out/frames/*.png"
