#pragma once
// The stunt environments and the one rule that opens them, for every screen
// that shows or enters one (the stunt garage's environment choice and the
// course lists). Sunny is open from the start; rainy opens once five sunny
// courses are finished and snow once ten are. Progress is read from
// "Locksunny" (the highest open sunny course, 0-based), which the course
// finish raises: with courses 0 to 4 finished it holds 5.

#include <string>

namespace busline {

class Store;

enum StuntEnvironment : int { kSunny = 0, kRainy = 1, kSnow = 2 };
inline constexpr int kStuntEnvironmentCount = 3;
inline constexpr int kStuntCoursesPerEnvironment = 30;

// Sunny courses to finish before the environment opens: 0, 5, 10. 0 for a
// number that names no environment.
int sunnyCoursesToOpen(int environment);

// Whether the player may enter the environment; false for a number that names none.
bool isStuntEnvironmentOpen(const Store& store, int environment);

// What a locked environment tells the player, with how many sunny courses are still to go:
// "Finish 3 more sunny courses to open the rainy tracks." Empty for an open one.
std::string stuntEnvironmentLockHint(const Store& store, int environment);

// "sunny", "rainy", "snow"; empty for any other number.
std::string stuntEnvironmentName(int environment);

}  // namespace busline
