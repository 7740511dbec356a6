#pragma once
// BusRotation: turns its object about its own up axis at 30 degrees per
// second of game time (it stands still at time scale 0), for the garage's
// turntable.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class BusRotation : public Component {
 public:
  static void describe(ClassBuilder<BusRotation>& c);

  static constexpr float kDegreesPerSecond = 30.0f;

  void update() override;
};

}  // namespace busline
