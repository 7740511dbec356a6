#pragma once
// Tyre grip on top of the vehicle physics: while the vehicle counts as on
// the ground (or for its first 0.3 s in the air) a sideways force against
// sliding and a downforce growing with forward speed; once it has counted
// as airborne for longer than 0.3 s, extra gravity instead.
//
// HandleTyreGrip1 counts the wheels of its vehicle that have a wheel
// transform (so a fully built vehicle always has grip) and pulls an airborne
// vehicle down by twice its weight. HandleTyreGrip, the grip assist that the
// stunt zones switch, counts no wheels: its airborne time grows while it is
// enabled, so it grips for its first 0.3 s of enabled time and pulls by its
// weight from then on.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class TyreGripBase : public Component {
 public:
  static constexpr float kGripTime = 0.3f;
  static constexpr float kSideForceScale = -140.0f;

  float tireGrip = 1000.0f;
  float downforce = 55000.0f;
  float zVel = 0.0f;

  float airTime() const { return airTime_; }
  void setAirTime(float seconds) { airTime_ = seconds; }
  int tiresOnGround() const { return tiresOnGround_; }
  float sidewaysSpeed() const { return xVel_; }

  void start() override;
  void fixedUpdate() override;

 protected:
  template <class T>
  static void describeFields(ClassBuilder<T>& c);
  virtual float extraGravityFactor() const = 0;

  float airTime_ = 0.0f;
  int tiresOnGround_ = 0;
  float xVel_ = 0.0f;
};

class HandleTyreGrip1 : public TyreGripBase {
 public:
  static void describe(ClassBuilder<HandleTyreGrip1>& c);
  void update() override;

 protected:
  float extraGravityFactor() const override { return 2.0f; }
};

class HandleTyreGrip : public TyreGripBase {
 public:
  static void describe(ClassBuilder<HandleTyreGrip>& c);
  void update() override;

 protected:
  float extraGravityFactor() const override { return 1.0f; }
};

}  // namespace busline
