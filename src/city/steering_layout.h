#pragma once
// The steering alternatives among the level's driving controls: entries 0
// and 1 of GameButtons are the two steering buttons, entry 2 the wheel.
// Every place that lays the controls out (level start, the end of the
// countdown, re-showing the controls) applies the stored scheme through this
// one rule, so the player always gets the controls they chose:
//   scheme 1: the two buttons, no wheel;  scheme 2: the wheel, no buttons;
//   anything else (never chosen): the layout the scene was authored with.

#include <array>
#include <vector>

#include "platform/ref.h"

namespace busline {

class GameObject;

enum class SteeringScheme { SceneLayout = 0, Buttons = 1, Wheel = 2 };

SteeringScheme steeringSchemeFromStore(int storedControls);

class SteeringLayout {
 public:
  static constexpr size_t kLeftButton = 0;
  static constexpr size_t kRightButton = 1;
  static constexpr size_t kWheel = 2;

  // Remembers which steering controls the scene shows.
  void capture(const std::vector<Ref<GameObject>>& controls);
  void apply(const std::vector<Ref<GameObject>>& controls, SteeringScheme scheme) const;

 private:
  std::array<bool, 3> sceneShows_{true, true, true};
};

}  // namespace busline
