#pragma once
// VehicleNitro, on the player's vehicle: the nitro boost. Pickups ("nitro")
// fill the bar and show the nitro button; while the button is held the
// vehicle is pushed along its own forward axis (Acceleration: value m/s²
// every physics step, draining a full bar in 5 s; Impulse: value m/s every
// frame, never draining), only while it is slower than maxVelocity, with the
// afterburners shown and the camera widened towards EndLook. In career play
// ("SelectedMode" 2) an empty bar takes the button away and ends the boost.
//
// A pickup hides while the vehicle passes and comes back 2 s after it was
// entered; each pickup entered keeps its own return, however close together.

#include <deque>

#include "platform/component.h"
#include "platform/routine.h"
#include "stunt/zone_contacts.h"

namespace busline {

template <class T>
class ClassBuilder;
class Camera;
class Image;
class RigidBody;

class VehicleNitro : public Component {
 public:
  enum class Mode { Acceleration = 0, Impulse = 1 };
  static constexpr float kDrainPerSecond = 0.2f;
  static constexpr float kRefillPerSecond = 35.0f;
  static constexpr float kWidenPerSecond = 40.0f;
  static constexpr float kNarrowPerSecond = 60.0f;
  static constexpr float kPickupReturnSeconds = 2.0f;

  static void describe(ClassBuilder<VehicleNitro>& c);

  Mode mode = Mode::Acceleration;
  float value = 10.0f;
  float maxVelocity = 50.0f;
  float startLook = 60.0f;
  float EndLook = 75.0f;
  Ref<Image> nitrobar;
  Ref<GameObject> Car1AfterBurner1;
  Ref<GameObject> Car1AfterBurner2;
  Ref<GameObject> NitroBarPasingVarriable;

  bool boosting() const { return NitroClicked_; }
  bool pushing() const { return isNitro_; }

  void NitroButtonClickedDown1();
  void NitroButtonClickedUp1();
  void NitroOn();

  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  bool belowMaxVelocity() const;
  void accelerationPush();
  void returnCamera();
  void onEmptyBar();
  void showNitroButton(bool shown);
  void ignoreFlag(bool) {}
  Camera* camera();

  bool NitroClicked_ = false;
  bool nitrobarimage_ = false;
  bool isNitro_ = false;
  int Selectedmode_ = 0;
  Ref<RigidBody> m_rigidbody_;
  Ref<Camera> camera_;  // the main camera, looked up again only if it goes away
  std::deque<Ref<GameObject>> returning_;  // pickups waiting to come back, oldest first
  ZoneContacts zones_;
};

// FlameAnimation: a flicker of four pictures on a UI image, 0.03 s each and
// 0.03 s dark, over and over.
class FlameAnimation : public Component {
 public:
  static constexpr float kFrameSeconds = 0.03f;

  static void describe(ClassBuilder<FlameAnimation>& c);

  Ref<GameObject> flame1, flame2, flame3, flame4;
  Ref<Image> Flame;
  float time = kFrameSeconds;

  void start() override;

 private:
  Routine flicker();
};

}  // namespace busline
