/*
 * Collects nitro pickups, spends the bar on a push and moves the camera's field of view to match,
 * with a separate flame flicker at the end. Touching a pickup sets nitrobarimage_, and update
 * refills the bar until the exit clears it. The button handlers set NitroClicked_, which
 * fixedUpdate or update turns into force depending on mode. isNitro_ carries the outcome of the
 * push to returnCamera, which narrows the view only while that flag is down. Entered pickups queue
 * in returning_ until the delayed NitroOn calls take them out.
 */
#include "stunt/vehicle_nitro.h"

#include <glm/geometric.hpp>

#include "city/gameplay_script.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/registry.h"
#include "platform/render/render_components.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"
#include "stunt/stunt_scene.h"

namespace busline {

void VehicleNitro::describe(ClassBuilder<VehicleNitro>& c) {
  // NitroClicked and isNitro can be read by name, but a write goes to ignoreFlag and is dropped,
  // so the flags follow only the button handlers and the push.
  c.enumField("mode", &VehicleNitro::mode, {{"Acceleration", 0}, {"Impulse", 1}})
      .field("value", &VehicleNitro::value)
      .field("maxVelocity", &VehicleNitro::maxVelocity)
      .field("startLook", &VehicleNitro::startLook)
      .field("EndLook", &VehicleNitro::EndLook)
      .field("nitrobar", &VehicleNitro::nitrobar)
      .field("Car1AfterBurner1", &VehicleNitro::Car1AfterBurner1)
      .field("Car1AfterBurner2", &VehicleNitro::Car1AfterBurner2)
      .field("NitroBarPasingVarriable", &VehicleNitro::NitroBarPasingVarriable)
      .property<bool>("NitroClicked", &VehicleNitro::boosting, &VehicleNitro::ignoreFlag)
      .property<bool>("isNitro", &VehicleNitro::pushing, &VehicleNitro::ignoreFlag)
      .method("NitroButtonClickedDown1", &VehicleNitro::NitroButtonClickedDown1)
      .method("NitroButtonClickedUp1", &VehicleNitro::NitroButtonClickedUp1)
      .method("NitroOn", &VehicleNitro::NitroOn);
}

void VehicleNitro::onEnable() { m_rigidbody_ = gameObject().getComponent<RigidBody>(); }

// Read once, so a mode stored later is not noticed; onEmptyBar acts on 1 and 2 only.
void VehicleNitro::start() { Selectedmode_ = keys::SelectedMode.read(store(), 0); }

void VehicleNitro::NitroButtonClickedDown1() {
  NitroClicked_ = true;
  setShown(Car1AfterBurner1, true);
  setShown(Car1AfterBurner2, true);
}

void VehicleNitro::NitroButtonClickedUp1() {
  NitroClicked_ = false;
  setShown(Car1AfterBurner1, false);
  setShown(Car1AfterBurner2, false);
}

bool VehicleNitro::belowMaxVelocity() const {
  // Callers use m_rigidbody_ right after this returns true, so the null test here protects them
  // too. The speed is the full vector's length, sideways and vertical motion included.
  return m_rigidbody_ && glm::length(m_rigidbody_->velocity()) < maxVelocity;
}

void VehicleNitro::update() {
  if (mode == Mode::Impulse && NitroClicked_ && belowMaxVelocity()) {
    m_rigidbody_->addForce(gameObject().forward() * value, ForceMode::VelocityChange);
  }
  Image* bar = nitrobar.get();
  if (!bar) return;
  // From empty, frames of 1/60 s add about 0.58 each, so two frames are enough. Refilling before
  // the zero test keeps a bar that is just being filled from counting as empty.
  if (nitrobarimage_ && bar->fillAmount() < 1.0f) bar->setFillAmount(bar->fillAmount() + kRefillPerSecond * time().deltaTime());
  if (bar->fillAmount() == 0.0f) onEmptyBar();
}

void VehicleNitro::onEmptyBar() {
  if (Selectedmode_ == 2) {
    showNitroButton(false);
    // Clearing the flag here ends the boost even if the button is still held.
    NitroButtonClickedUp1();
  } else if (Selectedmode_ == 1) {
    showNitroButton(true);
  }
}

// Once the run is over (the finish reached or the run failed) the button
// stays hidden: a refill or a pickup must not bring it back over the cutscene.
void VehicleNitro::showNitroButton(bool shown) {
  GameplayScript* level = levelController(scene());
  // A finished run blocks only showing; hiding still goes through.
  if (!level || (shown && level->completeFlag())) return;
  setShown(level->nitrobutton, shown);
}

void VehicleNitro::fixedUpdate() {
  if (mode == Mode::Acceleration) {
    if (NitroClicked_) {
      if (belowMaxVelocity()) accelerationPush();
    } else {
      // Cleared only on release: at maxVelocity with the button held the push pauses, but the flag
      // stays up and the view stays wide.
      isNitro_ = false;
    }
  }
  returnCamera();
}

void VehicleNitro::accelerationPush() {
  const float dt = time().deltaTime();
  if (Image* bar = nitrobar.get()) bar->setFillAmount(bar->fillAmount() - kDrainPerSecond * dt);
  isNitro_ = true;
  m_rigidbody_->addForce(gameObject().forward() * value, ForceMode::Acceleration);
  if (Camera* camera = this->camera()) {
    if (camera->fieldOfView < EndLook) camera->fieldOfView += kWidenPerSecond * dt;
    // Stops the last step from overshooting: at 0.02 s a step adds 0.8, so going from 60 to 75 the
    // 19th would reach 75.2.
    if (camera->fieldOfView > EndLook) camera->fieldOfView = EndLook;
  }
}

Camera* VehicleNitro::camera() {
  if (!camera_) camera_ = mainCamera(scene());
  return camera_.get();
}

void VehicleNitro::returnCamera() {
  Camera* camera = this->camera();
  if (!camera || isNitro_) return;
  if (camera->fieldOfView > startLook) camera->fieldOfView -= kNarrowPerSecond * time().deltaTime();
  // This also lifts a view narrower than startLook straight up to it whenever no push is on.
  if (camera->fieldOfView < startLook) camera->fieldOfView = startLook;
}

void VehicleNitro::onTriggerEnter(Collider& other) {
  GameObject& pickup = other.gameObject();
  // The tag test comes first so that other triggers are never counted in zones_; onTriggerExit
  // uses the same order to keep the counts paired.
  if (!pickup.compareTag("nitro") || !zones_.enter(pickup)) return;
  nitrobarimage_ = true;
  if (Image* bar = nitrobar.get()) bar->setEnabled(true);
  showNitroButton(true);
  // Only the looks go here; the object itself stays active until onTriggerExit.
  if (auto* body = pickup.getComponent<MeshRenderer>()) body->setEnabled(false);
  setShown(pickup.findChild("FireMobile"), false);
  NitroBarPasingVarriable = &pickup;
  returning_.emplace_back(&pickup);
  invoke("NitroOn", kPickupReturnSeconds);
}

void VehicleNitro::onTriggerExit(Collider& other) {
  GameObject& pickup = other.gameObject();
  if (!pickup.compareTag("nitro") || !zones_.exit(pickup)) return;
  nitrobarimage_ = false;
  pickup.setActive(false);
}

// Every return is 2 s after its own entry, so the calls come back in the
// order the pickups were entered.
void VehicleNitro::NitroOn() {
  Ref<GameObject> pickup = NitroBarPasingVarriable;
  // With pickups entered at 0 s and 0.5 s, the field already names the second when the first is
  // due, so the queue decides and the field serves only a call that finds it empty.
  if (!returning_.empty()) {
    pickup = returning_.front();
    returning_.pop_front();
  }
  GameObject* object = pickup.get();
  // The entry is already off the queue, so a pickup that no longer exists does not shift the later
  // returns.
  if (!object) return;
  object->setActive(true);
  if (auto* body = object->getComponent<MeshRenderer>()) body->setEnabled(true);
  setShown(object->findChild("FireMobile"), true);
}

void FlameAnimation::describe(ClassBuilder<FlameAnimation>& c) {
  c.field("flame1", &FlameAnimation::flame1)
      .field("flame2", &FlameAnimation::flame2)
      .field("flame3", &FlameAnimation::flame3)
      .field("flame4", &FlameAnimation::flame4)
      .field("Flame", &FlameAnimation::Flame)
      .field("time", &FlameAnimation::time);
}

void FlameAnimation::start() {
  // Replaces any value the field held before, so the flicker starts at the fixed pace.
  time = kFrameSeconds;
  startRoutine(flicker());
}

// Shows one of the four pictures, the others hidden.
Routine FlameAnimation::flicker() {
  const Ref<GameObject>* pictures[] = {&flame1, &flame2, &flame3, &flame4};
  for (;;) {
    co_await waitSeconds(time);
    if (Flame) Flame->setEnabled(true);
    for (const Ref<GameObject>* shown : pictures) {
      // Slots are compared by address, so exactly one matches on each pass.
      for (const Ref<GameObject>* other : pictures) setShown(*other, other == shown);
      co_await waitSeconds(time);
    }
    // Only the image goes dark; flame4 stays active until the next round, which starts 0.15 s
    // after this one did.
    if (Flame) Flame->setEnabled(false);
  }
}

}  // namespace busline
