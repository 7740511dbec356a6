#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test (unit tests and
# headless scenario scripts).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# Optimised without debug information and with unity libraries: a clean build
# takes half the time. BUSLINE_TEST_BUILD_TYPE=RelWithDebInfo keeps the
# debug information for a debugger.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE="${BUSLINE_TEST_BUILD_TYPE:-Release}" -DBUSLINE_WERROR=ON \
  -DBUSLINE_BENCH=ON -DBUSLINE_UNITY=ON >/dev/null
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@"
