#pragma once
// Stunt progress and money (the rule is written out in docs/stunt-progress.md).
//
// Three environments of thirty courses: 0 sunny, 1 rainy, 2 snow. Each has
// an open-level key (the highest open course, 0-based) and a last-choice key
// (the course being played). Completing course i while i is the open value
// opens course i + 1 (capped at the last course) and adds the course's
// reward to "TotalEarnig"; "SunnyLocks" then follows "Locksunny". The city
// keys are never touched.

#include "state/progress_keys.h"

namespace busline {

class Store;

inline constexpr int kStuntEnvironmentCount = 3;
inline constexpr int kStuntCourseCount = 30;

struct StuntEnvironment {
  const char* name;      // "sunny", "rainy", "snow": the course files' prefix
  IntKey openKey;        // "Locksunny", "Lockrainy", "Locksnow"
  IntKey choiceKey;      // "Current_StuntRamp", "Current_StuntRampRainy", "Current_StuntRampSnow"
};

// Environment 0, 1 or 2; any other number is sunny.
const StuntEnvironment& stuntEnvironment(int environment);

// What the stunt screens stored for the run: the environment ("MyMode"; any
// other value sunny), its course (clamped into 0..29) and the vehicle
// ("Select_Car"; any other value than 0..13 is vehicle 0).
struct StuntChoice {
  int environment = 0;
  int course = 0;
  int vehicle = 0;
};
StuntChoice readStuntChoice(const Store& store);

// Pays `reward` for completing `course` of `environment` and opens the next
// course by the rule above; returns the reward.
int payStuntCourse(Store& store, int environment, int course, int reward);

// Moves the environment's last-choice key to the next course; false when the
// course was the last one (nothing is written).
bool chooseNextStuntCourse(Store& store, int environment);

}  // namespace busline
