/*
 * Works out the handle's offset from finger positions while held and from elapsed time once
 * released, and derives the axes from that one offset.
 */
#include "platform/ui/joystick_motion.h"

#include <glm/geometric.hpp>

namespace busline::ui {

void JoystickMotion::press(Vec2 fingerOffset) {
  held_ = true;
  handle_ = constrained(fingerOffset);
}

void JoystickMotion::release() {
  held_ = false;
  if (settings_.returnSpeed <= 0.0f) handle_ = Vec2{0.0f};
}

void JoystickMotion::advance(float seconds) {
  if (held_ || seconds <= 0.0f) return;
  const float distance = glm::length(handle_);
  const float step = settings_.returnSpeed * seconds;
  // Shortens the offset and keeps its direction: (30, 40) with a step of 10 is scaled by 0.8 to
  // (24, 32).
  handle_ = step >= distance ? Vec2{0.0f} : handle_ * ((distance - step) / distance);
}

Vec2 JoystickMotion::axes() const {
  if (settings_.radius <= 0.0f) return Vec2{0.0f};
  const Vec2 a = handle_ / settings_.radius;
  // The reading is not rescaled past the dead zone: with 0.2 it jumps from 0 to 0.2.
  return glm::length(a) < settings_.deadZone ? Vec2{0.0f} : a;
}

Vec2 JoystickMotion::constrained(Vec2 fingerOffset) const {
  if (settings_.axes == JoystickAxes::HorizontalOnly) fingerOffset.y = 0.0f;
  if (settings_.axes == JoystickAxes::VerticalOnly) fingerOffset.x = 0.0f;
  const float length = glm::length(fingerOffset);
  if (length <= settings_.radius || length == 0.0f) return fingerOffset;
  return fingerOffset * (settings_.radius / length);
}

}  // namespace busline::ui
