/*
 * Maps an environment number to its pair of store keys and applies the reading, paying and
 * advancing rules through that pair. Stored numbers are checked on reading, so a bad value cannot
 * index outside the table.
 */
#include "stunt/stunt_progress.h"

#include <algorithm>

#include "platform/store.h"

namespace busline {

namespace {

// The row order is the environment number, so rows must not be reordered.
const StuntEnvironment kEnvironments[kStuntEnvironmentCount] = {
    {"sunny", keys::Locksunny, keys::Current_StuntRamp},
    {"rainy", keys::Lockrainy, keys::Current_StuntRampRainy},
    {"snow", keys::Locksnow, keys::Current_StuntRampSnow},
};

bool validEnvironment(int environment) { return environment >= 0 && environment < kStuntEnvironmentCount; }

}  // namespace

const StuntEnvironment& stuntEnvironment(int environment) {
  return kEnvironments[validEnvironment(environment) ? environment : 0];
}

StuntChoice readStuntChoice(const Store& store) {
  StuntChoice choice;
  const int mode = keys::MyMode.read(store);
  choice.environment = validEnvironment(mode) ? mode : 0;
  // A stored 45 becomes 29 and a stored -3 becomes 0.
  choice.course = std::clamp(stuntEnvironment(choice.environment).choiceKey.read(store), 0, kStuntCourseCount - 1);
  const int vehicle = keys::Select_Car.read(store);
  choice.vehicle = vehicle >= 0 && vehicle < kStuntVehicleCount ? vehicle : 0;
  return choice;
}

int payStuntCourse(Store& store, int environment, int course, int reward) {
  const StuntEnvironment& env = stuntEnvironment(environment);
  keys::TotalEarnig.write(store, keys::TotalEarnig.read(store) + reward);
  const int open = env.openKey.read(store);
  // With course 4 open, finishing 4 writes 5, while replaying 2 pays but opens nothing.
  if (course == open && open < kStuntCourseCount - 1) env.openKey.write(store, open + 1);
  // Comes after the openKey write so that a newly opened sunny course is copied too.
  keys::SunnyLocks.write(store, keys::Locksunny.read(store));
  return reward;
}

bool chooseNextStuntCourse(Store& store, int environment) {
  const StuntEnvironment& env = stuntEnvironment(environment);
  const int course = std::clamp(env.choiceKey.read(store), 0, kStuntCourseCount - 1);
  if (course >= kStuntCourseCount - 1) return false;
  env.choiceKey.write(store, course + 1);
  return true;
}

}  // namespace busline
