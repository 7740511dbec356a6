#pragma once
// The on-screen joystick's handle: it follows the finger but never leaves a circle of
// `radius` canvas units around the joystick's centre, and springs back to the centre when the
// finger lifts. The axes are the handle's offset divided by the radius: -1..1 each, and
// together never longer than 1.

#include "platform/ui/ui_geometry.h"

namespace busline::ui {

enum class JoystickAxes { Both, HorizontalOnly, VerticalOnly };

struct JoystickSettings {
  float radius = 80.0f;       // canvas units the handle may travel from the centre
  float deadZone = 0.0f;      // axis length (0..1) below which both axes read 0
  float returnSpeed = 0.0f;   // canvas units per second back to the centre; 0 snaps at once
  JoystickAxes axes = JoystickAxes::Both;
};

class JoystickMotion {
 public:
  JoystickMotion() = default;
  explicit JoystickMotion(const JoystickSettings& settings) : settings_(settings) {}

  void setSettings(const JoystickSettings& settings) { settings_ = settings; }
  [[nodiscard]] const JoystickSettings& settings() const { return settings_; }

  // Finger positions relative to the joystick's centre, in canvas units.
  void press(Vec2 fingerOffset);
  void drag(Vec2 fingerOffset) { if (held_) handle_ = constrained(fingerOffset); }
  void release();
  // Back at the centre and let go at once, whatever the return speed.
  void reset() { held_ = false; handle_ = Vec2{0.0f}; }
  // Moves a released handle back towards the centre; `seconds` of real time.
  void advance(float seconds);

  [[nodiscard]] bool isHeld() const { return held_; }
  [[nodiscard]] Vec2 handleOffset() const { return handle_; }
  [[nodiscard]] Vec2 axes() const;
  [[nodiscard]] float horizontal() const { return axes().x; }
  [[nodiscard]] float vertical() const { return axes().y; }

 private:
  [[nodiscard]] Vec2 constrained(Vec2 fingerOffset) const;

  JoystickSettings settings_;
  Vec2 handle_{0.0f};
  bool held_ = false;
};

}  // namespace busline::ui
