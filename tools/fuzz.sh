#!/usr/bin/env bash
# Builds the libFuzzer programs with Debian's clang (AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a bounded time from its seeds, its regression cases and the generated art.
# Usage: tools/fuzz.sh [seconds per target, default 60] [target ...] (png particles settings analytics touches).
# An input that fails a target is copied into tests/fuzz/regressions/<target>/ (commit it with the fix: ./test
# replays every file there) and the script fails. Prints executions and coverage per target.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
install_missing "${FURNELLE_BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev clang libclang-rt-dev
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(png particles settings analytics touches)

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g -O1"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFURNELLE_FUZZ=ON -DFURNELLE_DESKTOP=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_CXX_FLAGS_DEBUG="" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
programs=(content)
for t in "${targets[@]}"; do programs+=("fuzz_$t"); done
cmake --build build-fuzz -j"$(nproc)" --target "${programs[@]}" >build-fuzz/build.log 2>&1 ||
  { grep -E "error" -A3 build-fuzz/build.log | head -n 40; exit 1; }

status=0
summary=()
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  crashes=build-fuzz/crashes/$t
  mkdir -p "$corpus" "$crashes"
  find "tests/fuzz/seeds/$t" "tests/fuzz/regressions/$t" -type f ! -name .keep -exec cp {} "$corpus/" \;
  extra=()
  case $t in
    png) find build-fuzz/resources -name '*.png' -size -2k -exec cp {} "$corpus/" \; ; extra=(-max_len=4096) ;;
    particles) cp resources/particles/*.plist "$corpus/"; extra=(-max_len=8192) ;;
    settings | analytics) extra=(-max_len=1024) ;;
    # The JVM in the process handles SIGSEGV itself and its allocations are not ours to report.
    touches) extra=(-max_len=2048 -handle_segv=0 -detect_leaks=0) ;;
  esac
  log=build-fuzz/fuzz-$t.log
  ASAN_OPTIONS="handle_segv=0:allow_user_segv_handler=1:detect_leaks=$([ "$t" = touches ] && echo 0 || echo 1)" \
    "build-fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 \
    -artifact_prefix="$crashes/" "${extra[@]}" "$corpus" >"$log" 2>&1 || true
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -n1)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n1)
  found=$(find "$crashes" -type f | wc -l)
  summary+=("$(printf '%-10s %10s executions  %-22s corpus %5s  failing inputs %s' "$t" "${runs:-?}" "${cov:-cov: ?}" \
    "$(find "$corpus" -type f | wc -l)" "$found")")
  if [ "$found" -gt 0 ]; then
    status=1
    mkdir -p "tests/fuzz/regressions/$t"
    for f in "$crashes"/*; do cp "$f" "tests/fuzz/regressions/$t/$(basename "$f")"; done
    grep -E "ERROR|SUMMARY|runtime error" "$log" | head -n 5
  fi
done
printf '%s\n' "${summary[@]}"
exit $status
