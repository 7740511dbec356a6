/*
 * Writes each event to the log and then to the current engine's store, behind one process-wide
 * switch that installState sets from the settings.
 */
#include "state/analytics.h"

#include <chrono>

#include <spdlog/spdlog.h>

#include "platform/ads/analytics_table.h"
#include "platform/engine.h"

namespace busline {

namespace {

bool& switchOn() {
  static bool on = true;
  return on;
}

std::int64_t nowUnixMillis() {
  using namespace std::chrono;
  // Real time from the system clock, not the engine's Clock, in milliseconds since 1970.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void Analytics::logEvent(std::string_view name) {
  if (!switchOn()) return;
  spdlog::info("analytics: {}", name);
  // The table needs an engine's store; without a current engine the event reaches the log alone.
  if (Engine::hasCurrent()) appendAnalyticsEvent(Engine::current().store(), name, nowUnixMillis());
}

void Analytics::logEvent(std::string_view word, int number) {
  // Joins the name and hands it on, so the switch is tested in one place.
  logEvent(std::string(word) + std::to_string(number));
}

bool Analytics::enabled() { return switchOn(); }

void Analytics::setEnabled(bool on) { switchOn() = on; }

}  // namespace busline
