/*
 * Moves the player between driving a bus and walking beside it, and runs the closing dance scene
 * of the fine episode. ExitCarClicked and EnterButtonClicked mirror each other: one locks the
 * buses and aims the camera at the figure, the other aims it at the bus and unlocks them, and both
 * swap the controls on screen. Both find the bus through selectedBusIndex, which turns the stored
 * number into a list index. The dance scene is a chain of delayed calls by method name that ends
 * in the level controller's ShowGameComplete. BoxDetector stands apart from all this and runs its
 * own timed routine.
 */
#include "city/exit_car_script.h"

#include "city/gameplay_script.h"
#include "city/scene_helpers.h"
#include "platform/audio/audio.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/rigid_body.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "state/progress_keys.h"

namespace busline {

namespace {

FollowCamera* followCamera(Scene& scene) { return scene.findObjectOfType<FollowCamera>(); }

// Camera on the figure: it turns with the figure, not with where it drifts.
void followOnFoot(Scene& scene, const Ref<GameObject>& target) {
  // With no camera or no target nothing changes, so the target and the follow mode are switched
  // together or not at all.
  if (FollowCamera* camera = followCamera(scene); camera && target) {
    camera->target = target;
    camera->followVelocity = false;
  }
}

// Undoes followOnFoot: the camera takes its direction from the bus's movement again.
void followBus(Scene& scene, const Ref<GameObject>& target) {
  if (FollowCamera* camera = followCamera(scene); camera && target) {
    camera->target = target;
    camera->followVelocity = true;
  }
}

// Prefers the instance set in GameplayScript::awake and searches the scene only when there is
// none. The result can still be null, so callers test it.
GameplayScript* levelController(Scene& scene) {
  if (GameplayScript::instance) return GameplayScript::instance.get();
  return scene.findObjectOfType<GameplayScript>();
}

}  // namespace

// With a count of 3, a stored 1 gives 0 and 3 gives 2, while 0 and 4 give -1. The test for at
// least 1 comes first, so a negative number never reaches the unsigned cast.
int selectedBusIndex(const Component& any, size_t count) {
  const int bus = keys::SelectedBus.read(any.store());
  return bus >= 1 && static_cast<size_t>(bus) <= count ? bus - 1 : -1;
}

// The names passed to invoke further down, such as "StartDance" and "Gamecomplete", are the ones
// registered here, so both places must be renamed together.
void ExitCarScript::describe(ClassBuilder<ExitCarScript>& c) {
  c.field("playerPos", &ExitCarScript::playerPos)
      .field("player", &ExitCarScript::player)
      .field("joystick", &ExitCarScript::joystick)
      .field("carKinematic", &ExitCarScript::carKinematic)
      .field("playerCom", &ExitCarScript::playerCom)
      .field("exitCarButton", &ExitCarScript::exitCarButton)
      .field("PlayerAnimator", &ExitCarScript::PlayerAnimator)
      .field("FakePoliceMan", &ExitCarScript::FakePoliceMan)
      .field("MyJoystick", &ExitCarScript::MyJoystick)
      .field("GPsound", &ExitCarScript::GPsound)
      .field("Dancesound", &ExitCarScript::Dancesound)
      .field("DanceDialog", &ExitCarScript::DanceDialog)
      .field("speedmeter", &ExitCarScript::speedmeter)
      .method("ExitCarClicked", &ExitCarScript::ExitCarClicked)
      .method("CarKinematicFalse", &ExitCarScript::CarKinematicFalse)
      .method("OkButtonclicked", &ExitCarScript::OkButtonclicked)
      .method("ShowDancingDialog", &ExitCarScript::ShowDancingDialog)
      .method("DanceDialogYesButtonClicked", &ExitCarScript::DanceDialogYesButtonClicked)
      .method("DanceDialogNoButtonClicked", &ExitCarScript::DanceDialogNoButtonClicked)
      .method("InvokeGameCompleteAfterDance", &ExitCarScript::InvokeGameCompleteAfterDance)
      .method("InvokeGameCompleteWithoutDance", &ExitCarScript::InvokeGameCompleteWithoutDance)
      .method("StartDance", &ExitCarScript::StartDance)
      .method("Gamecomplete", &ExitCarScript::Gamecomplete);
}

// Acts on every bus in the list, not just the driven one, and skips unset entries.
void ExitCarScript::setBusesKinematic(bool kinematic) {
  for (const Ref<RigidBody>& body : carKinematic)
    if (body) body->setIsKinematic(kinematic);
}

void ExitCarScript::ExitCarClicked() {
  setShown(speedmeter, false);
  setShown(player, true);
  setShown(joystick, true);
  setShown(exitCarButton, false);
  followOnFoot(scene(), playerCom);
  if (GameplayScript* level = levelController(scene())) level->HideGameButtons();
  // A kinematic body ignores forces, so a bus left on a slope does not roll away while the driver
  // is out.
  setBusesKinematic(true);
  // A stored bus number of 2 places the figure at playerPos[1]. Without a valid bus or exit point
  // the figure appears where it last stood.
  const int bus = selectedBusIndex(*this, playerPos.size());
  if (bus >= 0 && player && playerPos[static_cast<size_t>(bus)])
    player->setPosition(playerPos[static_cast<size_t>(bus)]->position());
}

// Each flag is acted on once, on the first frame it is seen set. Without runStarted_ the exit
// button would be shown again every frame, even after ExitCarClicked had hidden it.
void ExitCarScript::update() {
  if (!runStarted_ && GameplayScript::isGameStarted) {
    runStarted_ = true;
    setShown(exitCarButton, true);
  }
  // GameplayScript sets isGameComplete on failure too, so the button goes on either ending.
  if (!runEnded_ && GameplayScript::isGameComplete) {
    runEnded_ = true;
    setShown(exitCarButton, false);
  }
}

void ExitCarScript::CarKinematicFalse() { setBusesKinematic(false); }

void ExitCarScript::OkButtonclicked() {
  // The fine script is reached by class and method name. When the scene has none, the sound and
  // the dance dialog are still handled.
  if (Component* fine = findComponentByClass(scene(), "ChallanPositionScript")) callMethod(*fine, "DialougeBoxFalse", Value());
  if (GPsound) GPsound->setEnabled(false);
  invoke("ShowDancingDialog", kDanceDialogDelay);
}

void ExitCarScript::ShowDancingDialog() { setShown(DanceDialog, true); }

// Both delays count from this click: the dance starts after 1 s and the level completes after 18
// s, which leaves about 17 s of dancing.
void ExitCarScript::DanceDialogYesButtonClicked() {
  InvokeGameCompleteAfterDance();
  setShown(DanceDialog, false);
  invoke("StartDance", kDanceStart);
}

void ExitCarScript::DanceDialogNoButtonClicked() {
  InvokeGameCompleteWithoutDance();
  setShown(DanceDialog, false);
}

void ExitCarScript::InvokeGameCompleteAfterDance() { invoke("Gamecomplete", kCompleteAfterDance); }
void ExitCarScript::InvokeGameCompleteWithoutDance() { invoke("Gamecomplete", kCompleteWithoutDance); }

// Swaps the walking figure for the dancing one at the same spot.
void ExitCarScript::StartDance() {
  if (Dancesound) Dancesound->setEnabled(true);
  if (PlayerAnimator) {
    // Detached before its parent is hidden below, so that it stays in the scene.
    if (GameObject* tobur = PlayerAnimator->findChild("Tobur")) tobur->detach();
    if (FakePoliceMan) {
      FakePoliceMan->setActive(true);
      FakePoliceMan->setPosition(PlayerAnimator->position());
    }
    PlayerAnimator->setActive(false);
  } else {
    setShown(FakePoliceMan, true);
  }
}

// If the level time runs out during the wait, the run has already ended and ShowGameComplete does
// nothing.
void ExitCarScript::Gamecomplete() {
  if (GameplayScript* level = levelController(scene())) level->ShowGameComplete();
}

void PlayerSitInCar::describe(ClassBuilder<PlayerSitInCar>& c) {
  c.field("carCom", &PlayerSitInCar::carCom)
      .field("player", &PlayerSitInCar::player)
      .field("enterCarButton", &PlayerSitInCar::enterCarButton)
      .field("joystick", &PlayerSitInCar::joystick)
      .field("exitButton", &PlayerSitInCar::exitButton)
      .method("EnterButtonClicked", &PlayerSitInCar::EnterButtonClicked);
}

// Counts colliders instead of keeping a flag, because several may be inside at once: with two
// inside, the first to leave brings the count to 1 and the button stays until the second leaves.
void PlayerSitInCar::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("sitcar")) return;
  ++busColliders_;
  setShown(enterCarButton, true);
}

void PlayerSitInCar::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("sitcar")) return;
  // Stops at zero, so an exit reported after onDisable cleared the count cannot make it negative
  // and spoil the next entry.
  if (busColliders_ > 0) --busColliders_;
  if (busColliders_ == 0) setShown(enterCarButton, false);
}

// Hidden on boarding: the zone's contacts end unreported, so it counts afresh.
void PlayerSitInCar::onDisable() { busColliders_ = 0; }

void PlayerSitInCar::EnterButtonClicked() {
  auto* exit = scene().findObjectOfType<ExitCarScript>();
  if (exit) setShown(exit->speedmeter, true);
  const int bus = selectedBusIndex(*this, carCom.size());
  // Without a valid bus the camera keeps its present target, but the controls still change over.
  if (bus >= 0) followBus(scene(), carCom[static_cast<size_t>(bus)]);
  if (GameplayScript* level = levelController(scene())) level->ShowGameButtons();
  setShown(joystick, false);
  setShown(player, false);
  setShown(enterCarButton, false);
  setShown(exitButton, true);
  if (exit) exit->CarKinematicFalse();
}

void BoxDetector::describe(ClassBuilder<BoxDetector>& c) {
  c.field("boxpieces", &BoxDetector::boxpieces).field("particles", &BoxDetector::particles).method("close", &BoxDetector::close);
}

void BoxDetector::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  for (const Ref<GameObject>& piece : boxpieces) setShown(piece, false);
  setShown(particles, true);
  // At a time scale of 0.8, the 0.4 real seconds that close waits cover 0.32 s of game time.
  time().setTimeScale(kSlowMotion);
  startRoutine("close");
}

Routine BoxDetector::close() {
  co_await waitRealSeconds(kRealSeconds);
  // Back to full speed only if nothing else (a pause) has changed the time scale meanwhile.
  if (time().timeScale() == kSlowMotion) time().setTimeScale(1.0f);
  gameObject().setActive(false);
}

}  // namespace busline
