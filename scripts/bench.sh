#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all; each headline figure is
# printed as a line "NAME VALUE".
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSLINE_TESTS=OFF -DBUSLINE_BENCH=ON >/dev/null
cmake --build build/bench --target bench
