#!/usr/bin/env bash
# Builds the libFuzzer targets (the scene loader, the scenario parser) with
# clang and runs each for SECONDS (default 60) from the corpus in
# tests/fuzz/corpus; new inputs go to build/fuzz/corpus, the repository's corpus
# is only read. Exits non-zero when a target crashes, leaks or times out.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
./scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUSLINE_FUZZ=ON \
  -DBUSLINE_TESTS=OFF -DBUSLINE_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_scene fuzz_scenario
for target in scene scenario; do
  mkdir -p "build/fuzz/corpus/$target"
  echo "fuzz: $target for $seconds s"
  "build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/crash-$target-" \
    "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" 2>&1 | tail -n 12
done
