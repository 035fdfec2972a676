#!/usr/bin/env bash
# The long storm: builds storm_long in the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer,
# build/) and runs one seeded storm over all animals. Usage: tools/storm.sh [events [seed [width height]]]
# (default 1000000 events, seed 1, 768 x 1024). Prints the storm's figures; fails on the first failed check
# or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
install_missing "${FURNELLE_BUILD_PACKAGES[@]}" "${FURNELLE_TEST_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DFURNELLE_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build build -j"$(nproc)" --target content storm_long >build/storm-build.log 2>&1 ||
  { tail -n 40 build/storm-build.log; exit 1; }
exec build/tests/storm/storm_long "${1:-1000000}" "${2:-1}" ${3:+"$3"} ${4:+"$4"}
