/*
 * Turns the vehicle's trigger contacts into checkpoint progress, respawns and a failed run. A fall
 * only raises FallOnFailCube_ on contact; update then does the respawn once a checkpoint has been
 * passed. The respawn freezes the vehicle and schedules ControlsOn to free it. A fall before any
 * checkpoint or with no life left runs failSequence, which schedules Gameovershow to open the
 * level controller's dialog.
 */
#include "stunt/stunt_fail_script.h"

#include "city/gameplay_script.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "state/scene_chores.h"
#include "stunt/stunt_scene.h"

namespace busline {

// Both flags have ignoreFlag as setter, so writing them changes nothing. The method names are the
// strings passed to invoke below; keep them in step.
void StuntFailScript::describe(ClassBuilder<StuntFailScript>& c) {
  c.field("currentpos", &StuntFailScript::currentpos)
      .field("Playerhealth", &StuntFailScript::Playerhealth)
      .field("CurrentCheckPoint", &StuntFailScript::CurrentCheckPoint)
      .field("failedimage", &StuntFailScript::failedimage)
      .field("fallTitle", &StuntFailScript::fallTitle)
      .field("timeUpTitle", &StuntFailScript::timeUpTitle)
      .property<bool>("isgamefail", &StuntFailScript::failed, &StuntFailScript::ignoreFlag)
      .property<bool>("FallOnFailCube", &StuntFailScript::waitingForRespawn, &StuntFailScript::ignoreFlag)
      .method("Gameovershow", &StuntFailScript::Gameovershow)
      .method("ControlsOn", &StuntFailScript::ControlsOn);
}

void StuntFailScript::onTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  // The vehicle's other colliders touching the same zone stop here, otherwise one checkpoint or
  // fall would count several times.
  if (!zones_.enter(zone)) return;
  const bool fall = zone.compareTag("stuntfail");
  if (fall && !isgamefail_) {
    FallOnFailCube_ = true;
    releaseNitroAndGrip();
  }
  if (zone.compareTag("CheckPoint") && zone.activeInHierarchy()) {
    // CurrentCheckPoint keeps pointing at the zone after it is switched off, because the respawn
    // still reads its position and rotation.
    CurrentCheckPoint = &zone;
    ++currentpos;
    zone.setActive(false);
  }
  // Lives are taken by the respawn, not here: starting from 3, the first three falls after a
  // checkpoint leave 2, 1 and 0, and the fourth fails the run.
  if (fall && !isgamefail_ && Playerhealth <= 0) {
    releaseNitroAndGrip();
    failSequence();
  }
  // isgamefail_ is tested again because the block above may just have set it; a fall meeting both
  // conditions must fail the run once.
  if (fall && !isgamefail_ && currentpos <= 0) {
    releaseNitroAndGrip();
    gameLog("coming here");
    failSequence();
    gameLog("coming here");
  }
}

void StuntFailScript::onTriggerExit(Collider& other) { zones_.exit(other.gameObject()); }

void StuntFailScript::releaseNitroAndGrip() {
  if (GameplayScript* level = levelController(scene())) level->NitroButtonClickedUp();
  setGripAssist(scene(), false);
}

void StuntFailScript::failSequence() {
  setShown(failedimage, true);
  setShown(timeUpTitle, false);
  setShown(fallTitle, true);
  time().setTimeScale(kFailTimeScale);
  // The delay is in game time, so at half speed the 2 s last about 4 s for the player.
  invoke("Gameovershow", kFailDialogDelay);
  isgamefail_ = true;
  if (GameplayScript* level = levelController(scene())) level->HideGameButtons();
}

void StuntFailScript::Gameovershow() {
  setShown(failedimage, false);
  if (GameplayScript* level = levelController(scene())) level->ShowAdGamefail();
}

// Any number of checkpoints passed: back on the last one.
void StuntFailScript::update() {
  if (FallOnFailCube_ && currentpos >= 1) respawnAtCheckpoint();
}

void StuntFailScript::respawnAtCheckpoint() {
  if (GameObject* checkpoint = CurrentCheckPoint.get()) {
    gameObject().setPosition(checkpoint->position());
    gameObject().setRotation(checkpoint->rotation());
  }
  if (auto* vehicle = gameObject().getComponent<VehicleController>()) {
    // The vehicle's own limits come back with the controls.
    if (!frozen_) {
      // Saved only while not frozen: a second respawn during the freeze would read the zeros
      // written below, and ControlsOn would then restore 0.
      forwardLimit_ = vehicle->maxSpeedForward;
      reverseLimit_ = vehicle->maxSpeedReverse;
    }
    vehicle->maxSpeedForward = 0.0f;
    vehicle->maxSpeedReverse = 0.0f;
  }
  if (auto* body = gameObject().getComponent<RigidBody>()) body->setIsKinematic(true);
  frozen_ = true;
  invoke("ControlsOn", kFrozenSeconds);
  FallOnFailCube_ = false;
  --Playerhealth;
}

void StuntFailScript::ControlsOn() {
  // Two respawns close together schedule two calls; the later one finds frozen_ cleared and leaves
  // the limits alone.
  if (auto* vehicle = gameObject().getComponent<VehicleController>(); vehicle && frozen_) {
    vehicle->maxSpeedForward = forwardLimit_;
    vehicle->maxSpeedReverse = reverseLimit_;
  }
  frozen_ = false;
  if (auto* body = gameObject().getComponent<RigidBody>()) body->setIsKinematic(false);
}

}  // namespace busline
