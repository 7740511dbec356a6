/*
 * Compares one stored count, Locksunny, with a threshold per environment, and checks each
 * environment number with names() before indexing a table, so an unknown number gets 0, false or
 * an empty string.
 */
#include "state/stunt_environments.h"

#include <array>

#include "platform/texts.h"
#include "state/progress_keys.h"

namespace busline {

namespace {

constexpr std::array<int, kStuntEnvironmentCount> kSunnyCoursesToOpen{0, 5, 10};
constexpr std::array<const char*, kStuntEnvironmentCount> kNames{"sunny", "rainy", "snow"};

bool names(int environment) { return environment >= 0 && environment < kStuntEnvironmentCount; }

// Sunny courses finished: "Locksunny" is the highest open one, so it counts those before it.
int sunnyCoursesFinished(const Store& store) { return keys::Locksunny.read(store); }

}  // namespace

int sunnyCoursesToOpen(int environment) {
  return names(environment) ? kSunnyCoursesToOpen[static_cast<size_t>(environment)] : 0;
}

bool isStuntEnvironmentOpen(const Store& store, int environment) {
  // The range check is needed here too: an unknown number has a threshold of 0, which a count of 0
  // would already meet.
  return names(environment) && sunnyCoursesFinished(store) >= sunnyCoursesToOpen(environment);
}

std::string stuntEnvironmentLockHint(const Store& store, int environment) {
  if (!names(environment) || isStuntEnvironmentOpen(store, environment)) return {};
  // At least 1 here, since open environments have returned. For rainy (5), a Locksunny of 0 gives
  // 5 and lock_hint, 2 gives 3 and lock_hint_more, 4 gives 1 and lock_hint_more_one.
  const int toGo = sunnyCoursesToOpen(environment) - sunnyCoursesFinished(store);
  const bool started = sunnyCoursesFinished(store) > 0;
  const char* key = started ? (toGo == 1 ? "stunt_garage.lock_hint_more_one" : "stunt_garage.lock_hint_more")
                            : (toGo == 1 ? "stunt_garage.lock_hint_one" : "stunt_garage.lock_hint");
  const std::string place = gameTexts().show(std::string("stunt_garage.place_") + stuntEnvironmentName(environment));
  return gameTexts().show(key, {{"count", std::to_string(toGo)}, {"place", place}});
}

std::string stuntEnvironmentName(int environment) {
  return names(environment) ? kNames[static_cast<size_t>(environment)] : "";
}

}  // namespace busline
