#!/usr/bin/env bash
# The game-logic figures, headless and pinned to one core: game_bench (every tool's busiest touch moved,
# the dryer's touch began, the purge with every picture cached, the selection to a salon shown, whole salon
# frames), game_probe startup (process start to the first splash frame, STARTUP_RUNS runs, default 20),
# game_probe play (PLAY_MINUTES of game time in every salon, default 10, then LONG_MINUTES, default 120,
# in the LONG_SALON, default the donkey's) and bench/idle.sh (the desktop host left alone; IDLE=0 skips
# it). Writes bench/results/game.csv (each figure beside its goal), memory.csv and memory_long.csv (the
# mean resident size each game minute), idle.csv and game_run.txt (when, under what load). BENCH_CORE
# picks the core (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
install_missing "${FURNELLE_BUILD_PACKAGES[@]}" libbenchmark-dev

build=build-bench
out=$build/game-results
core=${BENCH_CORE:-2}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFURNELLE_BENCH=ON -DFURNELLE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target game_bench game_probe furnelle_bench content >/dev/null
mkdir -p "$out" bench/results

taskset -c "$core" "$build/bench/game_bench" --benchmark_out="$out/game.json" --benchmark_out_format=json
# The purge's cost against the number of cached textures, fitted by Google Benchmark.
taskset -c "$core" "$build/bench/furnelle_bench" --benchmark_filter=Purge --benchmark_out="$out/purge.json" \
  --benchmark_out_format=json >/dev/null
taskset -c "$core" "$build/bench/game_probe" startup "${STARTUP_RUNS:-20}" >"$out/startup.txt"
taskset -c "$core" "$build/bench/game_probe" play "${PLAY_MINUTES:-10}" >bench/results/memory.csv
# One salon for a long session: what still grows once its pictures and colours have been through.
taskset -c "$core" "$build/bench/game_probe" play "${LONG_MINUTES:-120}" "${LONG_SALON:-donkey}" \
  >bench/results/memory_long.csv
# The desktop host left alone (bench/idle.sh), unless IDLE=0.
if [ "${IDLE:-1}" != 0 ]; then bash bench/idle.sh; fi

{
  echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)"
  echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "game figures pinned to core $core; see machine.txt for the machine"
} >bench/results/game_run.txt
python3 bench/game_report.py --bench "$out/game.json" --startup "$out/startup.txt" --memory bench/results/memory.csv \
  --memory-long bench/results/memory_long.csv --idle bench/results/idle.csv \
  --purge-scaling "$out/purge.json" --core "$core" --csv bench/results/game.csv
