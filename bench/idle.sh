#!/usr/bin/env bash
# The desktop game left alone at 768 x 1024 under Xvfb: the game thread's CPU, from the kernel's own
# accounting of the host's main thread (its scheduler run time in /proc), over IDLE_SECONDS (default 30)
# on home, the animal selection and the cat's salon, IDLE_WINDOWS windows each, with the host's resident
# size; beside it the headless game's resident size on the same screens. Writes bench/results/idle.csv.
# IDLE_HOST measures another host binary (an older build, for comparison) and IDLE_CSV names another
# output file.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
install_missing "${FURNELLE_BUILD_PACKAGES[@]}" libbenchmark-dev xvfb xdotool

build=build-bench
seconds=${IDLE_SECONDS:-30}
csv=${IDLE_CSV:-bench/results/idle.csv}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFURNELLE_BENCH=ON -DFURNELLE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target furnelle_desktop game_probe content >/dev/null
host=${IDLE_HOST:-$build/platform/desktop/furnelle}
out=$(mktemp -d)
mkdir -p "$(dirname "$csv")"

exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 1024x1280x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${hostpid:-}" ] && kill $hostpid 2>/dev/null || true; rm -rf "$out"' EXIT
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$out/display")"

SDL_AUDIODRIVER=dummy FURNELLE_DATA_DIR="$out/data" "$host" --size 768x1024 >"$out/host.log" 2>&1 &
hostpid=$!
wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --name '^Furnelle$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window appeared"; cat "$out/host.log"; exit 1; }

# Nanoseconds the host's main thread, the game thread (its id is the process id), has run: the
# scheduler's own count where it keeps one, else the tick-sampled user and system time.
thread_ns() {
  local task=/proc/$hostpid/task/$hostpid
  if [ -r "$task/schedstat" ]; then
    awk '{print $1}' "$task/schedstat"
  else
    awk -v hz="$(getconf CLK_TCK)" '{printf "%.0f", ($14 + $15) * 1e9 / hz}' "$task/stat"
  fi
}
status_mb() { awk -v k="$1:" '$1 == k {printf "%.1f", $2 / 1024}' "/proc/$hostpid/status"; }

echo "screen,window,game_thread_cpu_pct,seconds,host_resident_mb,host_peak_mb,headless_resident_mb" >"$csv"
declare -A headless
while IFS=, read -r screen rss; do headless[$screen]=$rss; done < <(taskset -c "${BENCH_CORE:-2}" "$build/bench/game_probe" screens 5)

# IDLE_WINDOWS (default 3) windows of IDLE_SECONDS one after the other on each screen, so that a burst
# of load elsewhere on a shared machine shows as one window apart from the others.
measure() {
  sleep 3  # the screen settles: its first frames and the switch are not counted
  local t0 t1 pct
  for window in $(seq "${IDLE_WINDOWS:-3}"); do
    t0=$(thread_ns)
    sleep "$seconds"
    t1=$(thread_ns)
    pct=$(awk -v d=$((t1 - t0)) -v s="$seconds" 'BEGIN {printf "%.2f", 100 * d / 1e9 / s}')
    echo "$1,$window,$pct,$seconds,$(status_mb VmRSS),$(status_mb VmHWM),${headless[$1]:-}" | tee -a "$csv"
  done
}

# View points (y down) of the splash's play picture, home's Start and the selection's first animal.
xdotool mousemove --window "$wid" 398 788 click 1
measure home
xdotool mousemove --window "$wid" 370 544 click 1
measure selection
xdotool mousemove --window "$wid" 384 459 click 1
measure salon
kill "$hostpid"
wait "$hostpid" 2>/dev/null || true
hostpid=""
echo "wrote $csv"
