/*
 * Merges pointer events and steering keys into a single wheel angle, which is drawn and sent on
 * once per frame. A press stores a reference angle, and each drag adds the difference from the
 * last one. Keys and the return to centre act only while no finger holds the wheel, so they never
 * compete with a drag.
 */
#include "city/steering_wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"

namespace busline {

void SteeringWheel::describe(ClassBuilder<SteeringWheel>& c) {
  c.field("UI_Element", &SteeringWheel::UI_Element)
      .field("maximumSteeringAngle", &SteeringWheel::maximumSteeringAngle)
      .field("wheelReleasedSpeed", &SteeringWheel::wheelReleasedSpeed)
      .field("wheelAngle", &SteeringWheel::wheelAngle)
      .field("InputController", &SteeringWheel::InputController);
}

void SteeringWheel::start() {
  if (!UI_Element) return;
  GameObject& picture = UI_Element->gameObject();
  rectT = picture.getComponent<RectTransform>();
  PointerEvents& events = PointerEvents::on(picture);
  events.addPointerDownHandler(*this, [this](const PointerData& p) { press(p.position); });
  events.addDragHandler(*this, [this](const PointerData& p) { drag(p.position); });
  events.addPointerUpHandler(*this, [this](const PointerData& p) { release(p.position); });
  // The centre is read once, here; later drags are measured from this stored point.
  if (rectT) centerPoint = rectT->screenCenter();
}

// The unsigned angle in degrees (0..180) between the screen's up and the
// direction from the centre to the point.
float SteeringWheel::pointerAngle(Vec2 point) const { return angleBetween(Vec2(0.0f, 1.0f), point - centerPoint); }

void SteeringWheel::press(Vec2 point) {
  wheelBeingHeld = true;
  wheelPrevAngle = pointerAngle(point);
}

void SteeringWheel::drag(Vec2 point) {
  const float angle = pointerAngle(point);
  if (glm::length(point - centerPoint) > kDeadZonePixels) {
    const float change = angle - wheelPrevAngle;
    // pointerAngle has no sign and grows downwards on both sides of the wheel, so the left half
    // needs its change negated. Clockwise on the right, 30 to 50 degrees adds 20; clockwise on the
    // left, 50 to 30 also adds 20.
    wheelAngle += centerPoint.x < point.x ? change : -change;
  }
  wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  // Stored even inside the dead zone, so a finger leaving it does not add the angle it swept there
  // in one jump.
  wheelPrevAngle = angle;
}

void SteeringWheel::release(Vec2 point) {
  // The last movement is applied before the wheel is let go.
  drag(point);
  wheelBeingHeld = false;
}

// -1 while a key steers left, 1 right, 0 for none (or both, or the wheel out of reach).
float SteeringWheel::keyTurn() const {
  const Input& input = engine().input();
  const float turn = (input.keyHeld(Key::Right) || input.keyHeld(Key::D) ? 1.0f : 0.0f) -
                     (input.keyHeld(Key::Left) || input.keyHeld(Key::A) ? 1.0f : 0.0f);
  if (turn == 0.0f || !UI_Element) return 0.0f;
  UiSystem* ui = uiSystem(engine());
  return ui && ui->touchable(UI_Element->gameObject()) ? turn : 0.0f;
}

void SteeringWheel::update() {
  const float keys = wheelBeingHeld ? 0.0f : keyTurn();
  if (keys != 0.0f) {
    const float step = wheelReleasedSpeed * time().deltaTime();
    wheelAngle = std::clamp(wheelAngle + keys * step, -maximumSteeringAngle, maximumSteeringAngle);
  } else if (!wheelBeingHeld && std::fabs(wheelAngle) > 1e-4f) {
    const float step = wheelReleasedSpeed * time().deltaTime();
    // A step longer than what is left ends exactly at 0; otherwise the wheel would swing back and
    // forth across the centre. At 200 degrees per second and 0.02 s the step is 4, so an angle of
    // 3 becomes 0.
    if (step > std::fabs(wheelAngle)) {
      wheelAngle = 0.0f;
    } else {
      wheelAngle -= wheelAngle > 0.0f ? step : -step;
    }
  }
  if (UI_Element) UI_Element->gameObject().setLocalEulerAngles({0.0f, 0.0f, -wheelAngle});
  // The limit is a bound field and may be 0, which would divide by zero. With a limit of 200, an
  // angle of 100 sends 0.5.
  if (InputController && maximumSteeringAngle != 0.0f) {
    sendMessage(*InputController, "SetSteerInput", Value(wheelAngle / maximumSteeringAngle));
  }
}

}  // namespace busline
