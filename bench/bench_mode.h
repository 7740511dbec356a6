#pragma once
// How long a benchmark program runs. `bench.sh` runs each one in full; CTest
// runs each once in a quick mode (BUSLINE_BENCH_QUICK=1, set by
// bench/run_quick.cmake), so a benchmark that breaks fails the test suite
// instead of rotting until someone next measures.

#include <cstdlib>

namespace busline::bench {

inline bool quickMode() {
  const char* value = std::getenv("BUSLINE_BENCH_QUICK");
  return value != nullptr && *value != '\0' && *value != '0';
}

// `full` repetitions normally, one in quick mode.
inline int runs(int full) { return quickMode() ? 1 : full; }

}  // namespace busline::bench
