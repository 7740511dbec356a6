/*
 * Slides the driven bus's doors from one hold timer and one slide distance shared by them all. A
 * press looks up the bus, notes where its doors sit when shut and sets the timer; update runs the
 * timer down and places each door relative to that shut position. The bus is looked up only on a
 * press.
 */
#include "city/bus_doors.h"

#include <algorithm>

#include "city/driven_bus_input.h"
#include "platform/audio/audio.h"
#include "platform/object.h"
#include "platform/physics/vehicle_input.h"
#include "platform/registry.h"
#include "platform/time.h"

namespace busline {

void BusDoors::describe(ClassBuilder<BusDoors>& c) {
  c.field("openSeconds", &BusDoors::openSeconds)
      .field("slideLength", &BusDoors::slideLength)
      .field("slideSpeed", &BusDoors::slideSpeed)
      .property<float>("openShare", &BusDoors::openShare, &BusDoors::ignoreShare)
      .method("OpenDoors", &BusDoors::OpenDoors);
}

void BusDoors::takeDoorsOfTheDrivenBus() {
  const VehicleInput* input = drivenVehicleInput(scene());
  const GameObject* bus = input ? &input->gameObject() : nullptr;
  // For the same bus nothing is noted again: its doors may stand open now, and that position would
  // be taken for shut.
  if (bus == bus_) return;
  // Another bus: the last one's doors go back shut first.
  for (Door& door : doors_) {
    if (door.object) door.object->setLocalPosition(door.shut);
  }
  doors_.clear();
  slid_ = 0.0f;
  bus_ = bus;
  if (!bus) return;
  for (const char* name : kDoorNames) {
    if (GameObject* door = bus->findChild(name)) doors_.push_back({Ref<GameObject>(door), door->localPosition()});
  }
}

void BusDoors::OpenDoors() {
  takeDoorsOfTheDrivenBus();
  // A second press while they stand open only keeps them open longer.
  if (openFor_ <= 0.0f && !doors_.empty()) playDoorSound("door_open");
  openFor_ = openSeconds;
}

void BusDoors::playDoorSound(const char* clip) {
  if (AudioSource* out = gameObject().getComponent<AudioSource>()) out->playOneShot(clip);
}

void BusDoors::update() {
  const float dt = time().deltaTime();
  if (dt <= 0.0f) return;
  const bool wereHeldOpen = openFor_ > 0.0f;
  openFor_ = std::max(0.0f, openFor_ - dt);
  // True only on the frame where the timer runs out, so the closing sound plays once.
  if (wereHeldOpen && openFor_ <= 0.0f && slid_ > 0.0f && !doors_.empty()) playDoorSound("door_close");
  const float wanted = openFor_ > 0.0f ? slideLength : 0.0f;
  const float step = slideSpeed * dt;
  // Moves by at most one step and lands exactly on the target: at 1.6 m/s a frame of 0.02 s gives
  // 0.032 m. A press while closing turns the doors round from where they are.
  slid_ += std::clamp(wanted - slid_, -step, step);
  for (size_t i = 0; i < doors_.size(); ++i) {
    Door& door = doors_[i];
    if (!door.object) continue;
    // The front door slides forwards, the middle door backwards, each just outside the body.
    const float along = i == 0 ? slid_ : -slid_;
    door.object->setLocalPosition(door.shut + Vec3(0.06f * openShare(), 0.0f, along));
  }
}

}  // namespace busline
