#pragma once
// Scenario command that plays a level on foot:
//   walk to EL timeout SECONDS   walks the person on foot (the scene's shown
//                                WalkingDriver) through its joystick, as a
//                                finger would push it, straight to EL's
//                                trigger zone and lets go once inside (or
//                                once the zone hides the joystick, as the
//                                fine position does); fails
//                                with the walker's place when SECONDS of game
//                                time pass first.

namespace busline {

void addWalkCommands();

}  // namespace busline
