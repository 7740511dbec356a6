#!/usr/bin/env bash
# Builds and runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer.
# Extra arguments go to ctest (.ci/run picks the core and game tests with -L and -E).
# BUSLINE_SANITIZE_TARGETS names the programs to build (default: all), so a run
# of a few test programs builds only what they need.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUSLINE_SANITIZE=ON -DBUSLINE_WERROR=ON -DBUSLINE_BENCH=OFF \
  -DBUSLINE_UNITY=ON >/dev/null
# shellcheck disable=SC2086  # a list of target names
cmake --build build/asan ${BUSLINE_SANITIZE_TARGETS:+--target $BUSLINE_SANITIZE_TARGETS}
# Mesa unloads its driver when the GL context goes, before LeakSanitizer looks at
# the heap: what the driver still held then shows as leaks "in an unknown module".
# Loading the driver for the whole run keeps it mapped, so its memory is seen as
# still reachable and any real leak inside it is named by its library, which
# tests/lsan.supp suppresses. Every other leak fails its test.
preload=""
driver=/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so
if [[ -e $driver ]]; then
  # The sanitizer's runtime must come first.
  preload="$(gcc -print-file-name=libasan.so) $driver"
fi
LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build/asan --output-on-failure -j "$(nproc)" "$@"
