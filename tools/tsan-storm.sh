#!/usr/bin/env bash
# The JVM storm under ThreadSanitizer: builds jvm_storm in build-tsan/ (its own configuration, not the
# tests') and runs it: the JNI entry points from a real JVM in the process, host notices and ScaleMyView
# from Java threads, analytics hits on the HTTP worker. Usage: tools/tsan-storm.sh [events [seed]]
# (default 100000 events, seed 1). Fails on a failed check or any ThreadSanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
install_missing "${FURNELLE_BUILD_PACKAGES[@]}" "${FURNELLE_TEST_PACKAGES[@]}"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFURNELLE_SANITIZE=OFF -DFURNELLE_DESKTOP=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_C_FLAGS="-fsanitize=thread" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build build-tsan -j"$(nproc)" --target content jvm_storm >build-tsan/build.log 2>&1 ||
  { tail -n 40 build-tsan/build.log; exit 1; }
report=build-tsan/tsan-storm.log
rm -f "$report".*
# The JVM's own threads and memory are not instrumented; only the game's accesses are checked.
export TSAN_OPTIONS="suppressions=$PWD/tools/tsan.supp halt_on_error=0 history_size=4 log_path=$report second_deadlock_stack=1"
status=0
build-tsan/tests/jvm/storm/jvm_storm "${1:-100000}" "${2:-1}" 2> >(grep -v '^HOST ' >&2) | grep -v '^Http Test' || status=$?
if compgen -G "$report.*" >/dev/null; then
  echo "ThreadSanitizer reports:"
  cat "$report".*
  exit 1
fi
exit "$status"
