/*
 * Plays the driven bus's crash, tyre and brake sounds. fixedUpdate finds crashes by comparing the
 * velocity with that of the physics step before; update follows the tyres and the stops from the
 * current speed. Both ask drivenBus, which gives null outside a running game, and then reset what
 * they remember, so that the next drive is not compared with stale values.
 */
#include "city/bus_sound_effects.h"

#include <algorithm>
#include <cmath>

#include "city/driven_bus_input.h"
#include "city/gameplay_script.h"
#include "platform/audio/audio.h"
#include "platform/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/registry.h"
#include "platform/time.h"

namespace busline {

namespace {

// Drops the vertical part, so that a change of speed straight up or down does not count as a hit.
Vec3 acrossTheGround(Vec3 v) { return {v.x, 0.0f, v.z}; }

// One hit shakes the bus over several physics steps: one crash sound for it.
constexpr float kCrashGap = 0.5f;  // s

// A screech once started goes on until the pull falls below this share of its start, so it does not stutter.
constexpr float kScreechHold = 0.8f;

}  // namespace

void BusSoundEffects::describe(ClassBuilder<BusSoundEffects>& c) {
  c.field("screech", &BusSoundEffects::screech)
      .field("screechFrom", &BusSoundEffects::screechFrom)
      .field("screechSpeed", &BusSoundEffects::screechSpeed)
      .field("hardStopFrom", &BusSoundEffects::hardStopFrom)
      .field("hardStopSeconds", &BusSoundEffects::hardStopSeconds)
      .field("crashFrom", &BusSoundEffects::crashFrom)
      .field("crashFull", &BusSoundEffects::crashFull);
}

float BusSoundEffects::crashVolume(float deltaV) const {
  if (deltaV <= crashFrom) return 0.0f;
  // With crashFrom 2 and crashFull 6, a change of 4 gives a share of 0.5 and a volume of 0.625.
  // When crashFull is not above crashFrom, the share is 1, which avoids dividing by zero.
  const float share = crashFull > crashFrom ? (deltaV - crashFrom) / (crashFull - crashFrom) : 1.0f;
  return std::clamp(0.25f + 0.75f * share, 0.25f, 1.0f);
}

VehicleController* BusSoundEffects::drivenBus() const {
  if (!GameplayScript::isGameStarted || GameplayScript::isGameComplete) return nullptr;
  VehicleInput* input = drivenVehicleInput(scene());
  return input ? input->gameObject().getComponent<VehicleController>() : nullptr;
}

void BusSoundEffects::fixedUpdate() {
  const VehicleController* bus = drivenBus();
  const RigidBody* body = bus ? bus->rigidBody() : nullptr;
  if (!body) {
    bus_ = nullptr;
    return;
  }
  sinceCrash_ += time().fixedDeltaTime();
  const Vec3 velocity = body->velocity();
  const Vec3 position = bus->gameObject().position();
  // The first step with a bus only records its velocity and position, as there is nothing yet to
  // compare with.
  if (bus_ == bus) {
    const float deltaV = glm::length(acrossTheGround(velocity - lastVelocity_));
    // A reset moves the bus and stops it at once: that is no hit.
    const float reach = glm::length(lastVelocity_) * time().fixedDeltaTime() * 2.0f + 1.0f;
    const bool jumped = glm::length(position - lastPosition_) > reach;
    if (const float loudness = crashVolume(deltaV); loudness > 0.0f && !jumped && sinceCrash_ >= kCrashGap) {
      if (AudioSource* out = gameObject().getComponent<AudioSource>()) out->playOneShot("crash", loudness);
      sinceCrash_ = 0.0f;
    }
  }
  bus_ = bus;
  lastVelocity_ = velocity;
  lastPosition_ = position;
}

void BusSoundEffects::update() {
  AudioSource* loop = screech.get();
  AudioSource* out = gameObject().getComponent<AudioSource>();
  const VehicleController* bus = drivenBus();
  if (!bus) {
    if (loop && loop->isPlaying()) loop->stop();
    // Stands for "not fast for a long time". With standing_ set as well, a bus that is at rest
    // when the game starts makes no brake sound.
    sinceFast_ = 1.0e9f;
    standing_ = true;
    return;
  }
  if (loop) followTyres(*loop, *bus);
  if (out) followStops(*out, std::abs(bus->forwardSpeed()));
}

void BusSoundEffects::followTyres(AudioSource& out, const VehicleController& bus) {
  const RigidBody* body = bus.rigidBody();
  const float speed = std::abs(bus.forwardSpeed());
  // The sideways pull of a turn: speed times the rate of turning.
  const float pull = body ? std::abs(speed * body->angularVelocity().y) : 0.0f;
  const float startsAt = out.isPlaying() ? screechFrom * kScreechHold : screechFrom;
  if (speed < screechSpeed || pull < startsAt) {
    if (out.isPlaying()) out.stop();
    return;
  }
  // The volume is 0.4 at screechFrom and full at twice that pull. While a screech is held on below
  // screechFrom, the clamp keeps it at 0.4.
  out.volume = std::clamp(0.4f + 0.6f * (pull - screechFrom) / screechFrom, 0.4f, 1.0f);
  if (!out.isPlaying()) out.play();
}

void BusSoundEffects::followStops(AudioSource& out, float speed) {
  sinceFast_ = speed > hardStopFrom ? 0.0f : sinceFast_ + time().deltaTime();
  const bool standing = speed < kStandstill;
  // Sounds once, on the frame the bus comes to rest, and only if it was faster than hardStopFrom
  // within the last hardStopSeconds; a slow roll to a halt stays silent.
  if (standing && !standing_ && sinceFast_ <= hardStopSeconds) out.playOneShot("brake_air");
  standing_ = standing;
}

}  // namespace busline
