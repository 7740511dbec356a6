#pragma once
// Scene load with loading slider: an asynchronous load of a scene by name,
// allowed to activate as soon as it is built; every frame until it is done
// the slider shows the load's progress (0..1) times 100. The caller shows its
// loading overlay first and starts the routine on a component whose object
// stays shown until the next scene replaces it:
//
//   startRoutine(loadSceneWithSlider("BusSelection", slider));
//
// A name that is not on the build list loads nothing (the scene manager logs it).

#include <string>

#include "platform/ref.h"
#include "platform/routine.h"

namespace busline {

class Slider;

Routine loadSceneWithSlider(std::string sceneName, Ref<Slider> slider);

}  // namespace busline
