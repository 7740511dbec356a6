/*
 * Connects the stick's motion model to the scene. Pointer events and axis values set by scripts
 * become offsets from the rectangle's centre, motion_ limits and stores them, and moveHandle()
 * copies the result to the handle object. The public fields reach motion_ only through
 * takeSettings(), which runs on a press, on setting an axis and on each update; a drag uses the
 * settings taken last.
 */
#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/ui_layout.h"

namespace busline {

void Joystick::describe(ClassBuilder<Joystick>& c) {
  c.field("handle", &Joystick::handle)
      .field("radius", &Joystick::radius)
      .field("deadZone", &Joystick::deadZone)
      .field("returnSpeed", &Joystick::returnSpeed)
      .enumField("axes", &Joystick::axes,
                 {{"Both", static_cast<int>(ui::JoystickAxes::Both)},
                  {"HorizontalOnly", static_cast<int>(ui::JoystickAxes::HorizontalOnly)},
                  {"VerticalOnly", static_cast<int>(ui::JoystickAxes::VerticalOnly)}})
      .property<float>("Horizontal", &Joystick::horizontal, &Joystick::setHorizontal)
      .property<float>("Vertical", &Joystick::vertical, &Joystick::setVertical);
}

float Joystick::axis(std::string_view name) const {
  if (name == "Horizontal") return horizontal();
  if (name == "Vertical") return vertical();
  return 0.0f;
}

// The other axis keeps its present offset, and the pair is then limited to the circle. With radius
// 80 and y already at 80, a value of 0.5 asks for (40, 80), which is shortened to about (35.8,
// 71.6), so the axes read 0.45 and 0.89.
void Joystick::setHorizontal(float value) {
  takeSettings();
  push({value * motion_.settings().radius, motion_.handleOffset().y});
}

void Joystick::setVertical(float value) {
  takeSettings();
  push({motion_.handleOffset().x, value * motion_.settings().radius});
}

// A script holds the stick where it puts it, as a finger would, until it puts it back to 0.
void Joystick::push(Vec2 offset) {
  if (offset == Vec2{0.0f}) {
    // With a return speed above 0 the handle stays where it was and travels back during later
    // updates, so the axis does not read 0 at once.
    motion_.release();
  } else {
    motion_.press(offset);
  }
  moveHandle();
}

void Joystick::update() {
  takeSettings();
  motion_.advance(time().unscaledDeltaTime());  // the stick works in a paused game too
  moveHandle();
}

void Joystick::onDisable() {
  // release() could leave the handle out, waiting for further advance() calls; reset() centres it
  // whatever the return speed.
  motion_.reset();
  moveHandle();
}

void Joystick::handlePointerDown(const PointerData& pointer) {
  takeSettings();
  motion_.press(offsetOf(pointer));
  moveHandle();
}

void Joystick::handleDrag(const PointerData& pointer) {
  motion_.drag(offsetOf(pointer));
  moveHandle();
}

void Joystick::handlePointerUp(const PointerData& /*pointer*/) {
  motion_.release();
  moveHandle();
}

void Joystick::takeSettings() {
  float r = radius;
  if (r <= 0.0f) {
    const Vec2 size = ui::placeElement(gameObject(), ui::currentScreen()).local.size();
    // Worked out afresh on each call, so it follows the layout: a 200 by 160 rectangle gives 80.
    r = 0.5f * std::min(size.x, size.y);
  }
  motion_.setSettings({r, deadZone, returnSpeed, axes});
}

Vec2 Joystick::offsetOf(const PointerData& pointer) const {
  const ui::PlacedRect placed = ui::placeElement(gameObject(), ui::currentScreen());
  return placed.toLocal(pointer.position) - placed.local.center();
}

void Joystick::moveHandle() const {
  GameObject* h = handle.get();
  if (!h) return;
  const Vec3 at = h->localPosition();
  h->setLocalPosition({motion_.handleOffset(), at.z});
}

}  // namespace busline
