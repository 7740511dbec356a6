#pragma once
// SteeringWheel: the on-screen wheel. A finger turns it by the change of its
// angle around the wheel's centre (ignored within 20 pixels of the centre);
// released, it returns to centre at wheelReleasedSpeed. Every frame it sends
// the turn as a steering demand, -1 full left .. 1 full right, to
// InputController (message "SetSteerInput"). On a desktop the steering keys
// (arrows, A and D) turn it too while no finger holds it and a finger could
// touch it (not under a dialog): towards full lock at wheelReleasedSpeed.

#include "platform/component.h"
#include "platform/math.h"

namespace busline {

template <class T>
class ClassBuilder;
class Graphic;
class RectTransform;

class SteeringWheel : public Component {
 public:
  static constexpr float kDeadZonePixels = 20.0f;

  static void describe(ClassBuilder<SteeringWheel>& c);

  Ref<Graphic> UI_Element;           // the wheel picture that is touched and turned
  float maximumSteeringAngle = 200.0f;  // degrees either way
  float wheelReleasedSpeed = 200.0f;    // degrees per second back to centre
  float wheelAngle = 0.0f;              // degrees, positive to the right
  Ref<GameObject> InputController;      // carries the vehicle input

  bool isHeld() const { return wheelBeingHeld; }
  Vec2 centre() const { return centerPoint; }

  // Pointer events at screen points (pixels from the bottom left).
  void press(Vec2 point);
  void drag(Vec2 point);
  void release(Vec2 point);

  void start() override;
  void update() override;

 private:
  float pointerAngle(Vec2 point) const;
  float keyTurn() const;

  Ref<RectTransform> rectT;
  Vec2 centerPoint{0.0f};
  float wheelPrevAngle = 0.0f;
  bool wheelBeingHeld = false;
};

}  // namespace busline
