#pragma once
// Scenario commands that play a level's driving:
//   drive to EL timeout SECONDS   drives the driven bus through its vehicle
//                                 input along the level's route (the scene's
//                                 RouteWaypoints) and stops it inside EL's
//                                 trigger zone; fails with the bus's place
//                                 when SECONDS of game time pass first.
//   brake [timeout SECONDS]       brakes the bus to a stand.

#include <optional>
#include <string>

#include "platform/math.h"

namespace busline {

class GameObject;

void addDriveCommands();

// Whether a ground point lies inside the object's trigger box (x and z, in
// the box's own axes), shrunk by `margin` metres on each side.
bool insideTriggerBox(const GameObject& zone, Vec3 point, float margin);
// A scenario's SECONDS word: a number above 0 and nothing else.
bool parseScenarioSeconds(const std::string& word, float& seconds);

}  // namespace busline
