// Feeds arbitrary text to the scenario parser: it must accept or refuse it
// with a line number, never crash.

#include <cstdint>
#include <string>

#include "scenario/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  busline::Scenario scenario;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto error = busline::parseScenario(text, scenario);
  if (error && error->line <= 0) __builtin_trap();
  return 0;
}
