#pragma once
// Joystick: an on-screen stick for walking or turning a camera. Its handle (a child anchored
// at the joystick's centre) follows the finger that went down on the joystick, never further
// than `radius` canvas units from the centre, and springs back when the finger lifts or the
// joystick is hidden. Horizontal and Vertical run from -1 to 1 (right and up positive).
//
// Scene fields: handle, radius (0: half the smaller side of the joystick's rectangle),
// deadZone (0..1), returnSpeed (canvas units per second; 0 snaps back at once), axes
// ("Both", "HorizontalOnly", "VerticalOnly"), and Horizontal and Vertical: a script that sets
// them holds the stick there, as a finger would, until it sets both back to 0.

#include <string_view>

#include "platform/component.h"
#include "platform/ui/joystick_motion.h"
#include "platform/ui/pointer_handler.h"

namespace busline {

template <class T>
class ClassBuilder;

class Joystick : public Component, public PointerHandler {
 public:
  static void describe(ClassBuilder<Joystick>& c);

  Ref<GameObject> handle;
  float radius = 0.0f;
  float deadZone = 0.0f;
  float returnSpeed = 0.0f;
  ui::JoystickAxes axes = ui::JoystickAxes::Both;

  float horizontal() const { return motion_.horizontal(); }
  float vertical() const { return motion_.vertical(); }
  // "Horizontal" or "Vertical"; 0 for any other name.
  float axis(std::string_view name) const;
  void setHorizontal(float value);
  void setVertical(float value);
  bool isHeld() const { return motion_.isHeld(); }

  void update() override;
  void onDisable() override;

  [[nodiscard]] bool takesPresses() const override { return true; }
  [[nodiscard]] bool takesDrags() const override { return true; }
  void handlePointerDown(const PointerData& pointer) override;
  void handleDrag(const PointerData& pointer) override;
  void handlePointerUp(const PointerData& pointer) override;

 private:
  void takeSettings();
  void push(Vec2 offset);
  Vec2 offsetOf(const PointerData& pointer) const;
  void moveHandle() const;

  ui::JoystickMotion motion_;
};

}  // namespace busline
