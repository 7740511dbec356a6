#include "city/walking_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"

namespace busline {

namespace {

constexpr float kBodyHeights[] = {0.3f, 1.0f, 1.6f};  // m above the feet where it feels for walls
constexpr float kSkin = 0.05f;                           // m kept between it and a wall

float axisFromKeys(const Input& input, Key minus1, Key minus2, Key plus1, Key plus2) {
  // Opposite keys held together cancel to 0, and two keys for the same side still count once.
  float value = 0.0f;
  if (input.keyHeld(minus1) || input.keyHeld(minus2)) value -= 1.0f;
  if (input.keyHeld(plus1) || input.keyHeld(plus2)) value += 1.0f;
  return value;
}

}  // namespace

void WalkingDriver::describe(ClassBuilder<WalkingDriver>& c) {
  c.field("joystick", &WalkingDriver::joystick).field("speed", &WalkingDriver::speed).field("radius", &WalkingDriver::radius);
}

Vec2 WalkingDriver::push() const {
  Vec2 p(0.0f);
  if (joystick && joystick->gameObject().activeInHierarchy()) p = {joystick->horizontal(), joystick->vertical()};
  const Input& input = engine().input();
  Vec2 keys(axisFromKeys(input, Key::A, Key::Left, Key::D, Key::Right),
            axisFromKeys(input, Key::S, Key::Down, Key::W, Key::Up));
  // The keys walk as the joystick does: not while a dialog lies over it.
  UiSystem* ui = uiSystem(engine());
  if (keys != Vec2(0.0f) && joystick && ui && !ui->touchable(joystick->gameObject())) keys = Vec2(0.0f);
  p += keys;
  const float length = glm::length(p);
  return length > 1.0f ? p / length : p;
}

Vec3 WalkingDriver::walkDirection(Vec2 p) const {
  Vec3 forward = kForward;
  if (const GameObject* camera = scene().findWithTag("MainCamera")) forward = camera->forward();
  forward.y = 0.0f;
  // A camera looking straight down has no flat forward part; normalizing it would divide by zero,
  // so the world forward is used.
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : kForward;
  const Vec3 right = glm::cross(kUp, forward);  // a quarter turn clockwise seen from above
  return forward * p.y + right * p.x;
}

// How far it may go along `step` before it meets something solid.
float WalkingDriver::room(Vec3 step, Vec3* wallNormal) const {
  auto* physics = PhysicsSystem::of(engine());
  const float length = glm::length(step);
  // Without physics, or for a step of almost no length, the whole length counts as free.
  if (!physics || length < 1e-6f) return length;
  const Vec3 direction = step / length;
  const Vec3 feet = gameObject().position();
  float free = length;
  // The shortest reach of the three heights wins, and wallNormal belongs to that same hit.
  for (float height : kBodyHeights) {
    const Vec3 from = feet + Vec3(0, height, 0) + direction * radius;  // from the edge of its own body
    const auto hit = physics->raycast(from, from + direction * (length + kSkin));
    // An upward normal above 0.7 means a slope flatter than about 45 degrees, which is treated as
    // ground.
    if (!hit || hit->normal.y > 0.7f) continue;  // nothing there, or ground it walks up
    // A hit 0.12 m away leaves 0.07 m to walk; one closer than the skin leaves 0, never a step
    // backwards.
    const float reach = std::max(hit->distance - kSkin, 0.0f);
    if (reach < free) {
      free = reach;
      if (wallNormal) *wallNormal = hit->normal;
    }
  }
  return free;
}

// The part of a step that walks into nothing solid: up to the first wall
// ahead, then along it.
Vec3 WalkingDriver::blocked(Vec3 step) const {
  const float length = glm::length(step);
  Vec3 wall(0.0f);
  const float free = room(step, &wall);
  if (free >= length) return step;
  const Vec3 direction = step / length;
  Vec3 result = direction * free;
  wall.y = 0.0f;
  if (glm::length(wall) < 1e-4f) return result;
  wall = glm::normalize(wall);
  // Takes out the part of the step that points into the wall and scales the rest by the share not
  // yet walked. For a 0.064 m step with 0.016 m free, that share is 0.75.
  Vec3 slide = (step - wall * glm::dot(step, wall)) * ((length - free) / length);
  // A slide that would meet a second wall, as in a corner, is dropped whole.
  if (glm::length(slide) > 1e-5f && room(slide, nullptr) >= glm::length(slide)) result += slide;
  return result;
}

void WalkingDriver::followGround() {
  auto* physics = PhysicsSystem::of(engine());
  if (!physics) return;
  const Vec3 feet = gameObject().position();
  const Vec3 ahead = feet + gameObject().forward() * (radius + kSkin);  // just outside its own body
  const auto hit = physics->raycast(ahead + Vec3(0, kStepHeight + 0.5f, 0), ahead - Vec3(0, 2.0f, 0));
  // The ray starts 0.95 m above the feet and ends 2 m below them. Without a hit, or with one more
  // than a step up, the height stays as it is.
  if (!hit || hit->point.y > feet.y + kStepHeight) return;
  gameObject().setPosition({feet.x, hit->point.y, feet.z});
}

void WalkingDriver::fixedUpdate() {
  const float dt = time().deltaTime();
  const Vec3 direction = walkDirection(push());
  const float amount = glm::length(direction);
  pace_ = amount * speed;
  if (amount > 0.05f) {
    // atan2 takes x first, so yaw 0 faces +z and a direction of +x gives 90 degrees.
    const float wantedYaw = glm::degrees(std::atan2(direction.x, direction.z));
    float yaw = eulerFromQuat(gameObject().rotation()).y;
    // Picks the shorter way round: from 10 to 350 degrees is a turn of -20, not 340.
    float turn = std::remainder(wantedYaw - yaw, 360.0f);
    const float most = kTurnDegreesPerSecond * dt;
    yaw += std::clamp(turn, -most, most);
    gameObject().setRotation(quatFromEuler({0.0f, yaw, 0.0f}));
    const Vec3 step = blocked(direction * speed * dt);
    gameObject().setPosition(gameObject().position() + step);
    // Pace is taken from the step really made, so the animation slows against a wall even at a
    // full push.
    pace_ = glm::length(step) / dt;
  }
  followGround();
  if (auto* animator = gameObject().getComponent<Animator>()) animator->setFloat("speed", pace_);
}

}  // namespace busline
