#!/usr/bin/env bash
# Sets the game up on a fresh Debian 12 machine, builds it and plays it.
# Extra arguments go to the game (for example --headless --seconds 10).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSLINE_TESTS=OFF -DBUSLINE_BENCH=OFF >/dev/null
cmake --build build/release --target busline
exec build/release/src/app/busline "$@"
