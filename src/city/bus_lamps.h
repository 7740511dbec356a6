#pragma once
// BusLamps: the driven bus's brake lights and indicators. The brake lights
// (children "BrakeLightLeft" and "BrakeLightRight") are lit while the bus
// brakes; the indicators on the side the bus is steered to (children
// "BlinkFrontLeft", "BlinkRearLeft" and the same on the right) blink at
// blinkHz while the steering demand is past steerToBlink. At night the red
// glow behind the bus (its child "RearGlow", a lamp) shines at tailGlow and
// brightens to brakeGlow while it brakes.

#include <array>
#include <cstdint>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class BusLamps : public Component {
 public:
  static void describe(ClassBuilder<BusLamps>& c);

  float steerToBlink = 0.3f;
  float blinkHz = 1.5f;
  float tailGlow = 0.3f;   // the rear glow's intensity while driving
  float brakeGlow = 0.9f;   // and while braking

  void update() override;

 private:
  enum Lamp { BrakeLeft, BrakeRight, RearGlow, BlinkFrontLeft, BlinkRearLeft, BlinkFrontRight, BlinkRearRight, kLamps };
  // The bus's lamp, found by name again only when another bus drives or the
  // scene's objects change (made, destroyed, renamed or moved in the tree).
  GameObject* lamp(const GameObject& bus, Lamp which);
  void light(const GameObject& bus, Lamp which, bool lit);

  float clock_ = 0.0f;
  const GameObject* lampsOf_ = nullptr;
  std::uint64_t lampsStamp_ = 0;
  std::array<GameObject*, kLamps> lamps_{};
};

}  // namespace busline
