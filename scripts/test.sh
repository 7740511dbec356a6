#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test (unit tests and
# headless scenario scripts).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUSLINE_WERROR=ON -DBUSLINE_BENCH=ON >/dev/null
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@"
