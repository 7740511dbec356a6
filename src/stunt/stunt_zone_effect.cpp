/*
 * Plays a slow-motion camera show when the vehicle enters a stunt zone. Delayed calls run from
 * onTriggerEnter to comMoveStunt and timescalehalf, which schedules both DistanceHandler and
 * stuntbreak. These mostly flip flags, and update turns the flags into spin, time scale and camera
 * distance frame by frame.
 */
#include "stunt/stunt_zone_effect.h"

#include "city/gameplay_script.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "state/scene_chores.h"
#include "stunt/stunt_scene.h"

namespace busline {

// The four run flags can be read by name, but their setter is ignoreFlag, so a write has no
// effect.
void StuntZoneEffect::describe(ClassBuilder<StuntZoneEffect>& c) {
  c.field("car1com", &StuntZoneEffect::car1com)
      .field("startingdistance", &StuntZoneEffect::startingdistance)
      .field("enddistance", &StuntZoneEffect::enddistance)
      .property<bool>("istimescale", &StuntZoneEffect::slowMotionWanted, &StuntZoneEffect::ignoreFlag)
      .property<bool>("iscommove", &StuntZoneEffect::spinning, &StuntZoneEffect::ignoreFlag)
      .property<bool>("isdistance", &StuntZoneEffect::pullingBack, &StuntZoneEffect::ignoreFlag)
      .property<bool>("isdistancefar", &StuntZoneEffect::closingIn, &StuntZoneEffect::ignoreFlag)
      .method("comMoveStunt", &StuntZoneEffect::comMoveStunt)
      .method("timescalehalf", &StuntZoneEffect::timescalehalf)
      .method("DistanceHandler", &StuntZoneEffect::DistanceHandler)
      .method("stuntbreak", &StuntZoneEffect::stuntbreak);
}

void StuntZoneEffect::onTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  if (!zone.compareTag("stunt") || !zones_.enter(zone)) return;
  // Switching the box off makes the zone play once. A zone without a BoxCollider passes this block
  // and can play again on a later entry.
  if (auto* box = zone.getComponent<BoxCollider>()) {
    if (!box->enabled()) return;
    box->setEnabled(false);
  }
  showResetButton(false);
  invoke("comMoveStunt", kShowDelay);
}

void StuntZoneEffect::onTriggerExit(Collider& other) { zones_.exit(other.gameObject()); }

void StuntZoneEffect::showResetButton(bool shown) {
  if (GameplayScript* level = scene().findObjectOfType<GameplayScript>()) setShown(level->resetbutton, shown);
}

void StuntZoneEffect::comMoveStunt() {
  if (auto* follow = scene().findObjectOfType<FollowCamera>()) follow->followVelocity = false;
  iscommove_ = true;
  timescalehalf();
}

void StuntZoneEffect::timescalehalf() {
  // The previous show left this true; cleared, it keeps moveCamera from ending the new show before
  // its own stuntbreak.
  showOver_ = false;
  isdistance_ = true;
  invoke("DistanceHandler", kPullBackSeconds);
  istimescale_ = true;
  invoke("stuntbreak", kSlowMotionSeconds);
}

// Hands the camera over from pulling back to closing in.
void StuntZoneEffect::DistanceHandler() {
  isdistance_ = false;
  isdistancefar_ = true;
}

void StuntZoneEffect::stuntbreak() {
  time().setTimeScale(1.0f);
  // Has to be cleared together with the reset to 1, or the next update would see a scale of 1 and
  // slow the game again.
  istimescale_ = false;
  if (auto* follow = scene().findObjectOfType<FollowCamera>()) follow->followVelocity = true;
  showResetButton(true);
  showOver_ = true;
}

void StuntZoneEffect::update() {
  const float dt = time().deltaTime();
  if (iscommove_) {
    if (GameObject* spun = car1com.get()) {
      Vec3 angles = spun->eulerAngles();
      angles.y += kSpinDegreesPerSecond * dt;
      spun->setEulerAngles(angles);
    }
  }
  // Acts only on a scale of exactly 1, so a scale of 0 or 0.5 set elsewhere is not overwritten.
  if (istimescale_ && time().timeScale() == 1.0f) time().setTimeScale(kSlowMotionScale);
  moveCamera(dt);
}

FollowCamera* StuntZoneEffect::followCamera() {
  if (!followCamera_) followCamera_ = mainFollowCamera(scene());
  return followCamera_.get();
}

void StuntZoneEffect::moveCamera(float dt) {
  FollowCamera* follow = followCamera();
  if (!follow) return;
  if (isdistance_) {
    if (follow->distance < enddistance) follow->distance += kCameraMetresPerSecond * dt;
    // Trims the overshoot of the last step: from 15.9 with dt 0.02 the distance reaches 16.1 and
    // is set back to 16.
    if (follow->distance > enddistance) follow->distance = enddistance;
  }
  if (isdistancefar_) follow->distance -= kCameraMetresPerSecond * dt;
  // This lower limit holds on every frame, show or not. A camera that is back early waits here
  // until stuntbreak sets showOver_.
  if (follow->distance < startingdistance) follow->distance = startingdistance;
  // The show is over once the camera is back at rest.
  if (showOver_ && !isdistance_ && follow->distance <= startingdistance) {
    isdistancefar_ = false;
    iscommove_ = false;
  }
}

}  // namespace busline
