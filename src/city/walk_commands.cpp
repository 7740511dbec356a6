/*
 * Registers a scenario command that steers a walker to a trigger zone by setting its joystick, one
 * game frame at a time. walkTo() takes the ground direction to the zone, swaps it for a sidestep
 * when the walker is held up, and has pushFor() turn it into stick axes before running the frame.
 * Arrival, a quit request and a timeout during the walk put the stick back to zero if it still
 * exists. On a timeout, describeWalker() adds the position and any obstacle to the message.
 */
#include "city/walk_commands.h"

#include <cmath>
#include <sstream>

#include "city/drive_commands.h"
#include "city/walking_driver.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/scene.h"
#include "platform/ui/joystick.h"
#include "scenario/scenario.h"

namespace busline {

namespace {

constexpr float kWalkZoneMargin = 0.2f;  // m the walker's feet keep inside the zone's edge
constexpr float kStuckCheck = 0.5f;    // s between looks at whether it gets anywhere
constexpr float kStuckDistance = 0.3f; // m it must have walked since
constexpr float kDetour = 2.5f;        // s of sidestep round what holds it


std::string describeWalker(const GameObject& walker, const GameObject& zone) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(1);
  const Vec3 p = walker.position();
  text << "walker at (" << p.x << ", " << p.y << ", " << p.z << "), "
       << glm::length(Vec2(p.x - zone.position().x, p.z - zone.position().z)) << " m from its centre";
  // What stands in the way, at the height of its knees.
  Vec3 to = zone.position() - p;
  to.y = 0.0f;
  // A walker standing on the zone's centre gives no direction for a ray, so the look is skipped.
  if (auto* physics = PhysicsSystem::of(walker.scene().engine()); physics && glm::length(to) > 1e-3f) {
    const Vec3 from = p + Vec3(0, 0.5f, 0);
    if (const auto hit = physics->raycast(from, from + to)) text << "; in the way: " << hit->collider->gameObject().path();
  }
  return text.str();
}

// The joystick push that walks along `direction`: the inverse of the
// walker's camera-relative steering.
Vec2 pushFor(const WalkingDriver& walker, Vec3 direction) {
  // Asking the walker for its two axis directions keeps the camera rule in one place; the dot
  // products then give the share of each axis. A zero direction yields a zero push.
  const Vec3 forward = walker.walkDirection({0.0f, 1.0f});
  const Vec3 right = walker.walkDirection({1.0f, 0.0f});
  Vec2 push(glm::dot(direction, right), glm::dot(direction, forward));
  const float length = glm::length(push);
  return length > 1e-4f ? push / length : Vec2(0.0f);
}

CommandOutcome walkTo(ScenarioContext& context, const std::vector<std::string>& words) {
  std::string problem;
  auto element = context.resolve(words[2], problem);
  if (!element) return CommandOutcome::fail(problem);
  GameObject& zone = *element->object;
  float timeout = 0.0f;
  // The check registered with the command parses this same word, so the result is not tested here.
  parseScenarioSeconds(words[4], timeout);
  Ref<WalkingDriver> walker = context.engine().scene().findObjectOfType<WalkingDriver>();
  if (!walker) return CommandOutcome::fail("no one on foot (no shown WalkingDriver in the scene)");
  if (!walker->joystick || !walker->joystick->gameObject().activeInHierarchy())
    return CommandOutcome::fail("the walker's joystick is not shown");
  if (insideTriggerBox(zone, walker->gameObject().position(), kWalkZoneMargin)) return CommandOutcome::pass();
  Ref<Joystick> stick = walker->joystick;
  Vec3 lastCheck = walker->gameObject().position();
  float sinceCheck = 0.0f, detourLeft = 0.0f, detourSide = -1.0f;
  // The timeout is counted in game frames, rounded up: 10 s at 0.03 s a frame gives 334.
  const int frames = static_cast<int>(std::ceil(timeout / context.frameSeconds()));
  for (int frame = 0; frame < frames; ++frame) {
    // Tested anew every frame, because the frame just run may have removed or hidden the walker or
    // its stick.
    if (!walker || !walker->gameObject().activeInHierarchy() || !stick)
      return CommandOutcome::fail("the walker went away while walking to " + words[2]);
    // Reached once inside, or once the zone's own script has taken the joystick away (a dialog opened).
    if (insideTriggerBox(zone, walker->gameObject().position(), kWalkZoneMargin) || !stick->gameObject().activeInHierarchy()) {
      stick->setHorizontal(0.0f);
      stick->setVertical(0.0f);
      return CommandOutcome::pass();
    }
    Vec3 to = zone.position() - walker->gameObject().position();
    // Height is dropped so that a zone centre above the feet does not shorten the ground
    // direction.
    to.y = 0.0f;
    to = glm::length(to) > 1e-4f ? glm::normalize(to) : Vec3(0.0f);
    // Stuck against something (a bus between it and the zone): a sidestep along it, then on again.
    sinceCheck += context.frameSeconds();
    if (sinceCheck >= kStuckCheck) {
      // At the default 3.2 m/s half a second covers 1.6 m, so under 0.3 m means something holds
      // it. A detour under way is left to finish before another can start.
      if (detourLeft <= 0.0f && glm::length(walker->gameObject().position() - lastCheck) < kStuckDistance) {
        detourLeft = kDetour;
        // Starts at -1, so the first detour goes right and the next left, in case one side is
        // blocked too.
        detourSide = -detourSide;
      }
      // Moved on at every look, so progress is measured over the last interval and not from the
      // start.
      lastCheck = walker->gameObject().position();
      sinceCheck = 0.0f;
    }
    if (detourLeft > 0.0f) {
      detourLeft -= context.frameSeconds();
      // The direction is worked out afresh each frame, so the sidestep stays square to the line to
      // the zone.
      to = glm::cross(kUp, to) * detourSide;
    }
    const Vec2 push = pushFor(*walker, to);
    stick->setHorizontal(push.x);
    stick->setVertical(push.y);
    context.frame();
    if (context.quitRequested()) {
      if (stick) {
        stick->setHorizontal(0.0f);
        stick->setVertical(0.0f);
      }
      // A quit ends the walk as a pass, so closing the run early is not reported as a failed walk.
      return CommandOutcome::pass();
    }
  }
  // The last frame may have taken the walker away, so it is tested before its place is read.
  const std::string place = walker ? describeWalker(walker->gameObject(), zone) : "walker gone";
  if (stick) {
    stick->setHorizontal(0.0f);
    stick->setVertical(0.0f);
  }
  return CommandOutcome::fail("walk to " + words[2] + ": not inside it after " + words[4] + " s; " + place);
}

}  // namespace

void addWalkCommands() {
  addScenarioCommand("walk", {[](const std::vector<std::string>& w) -> std::string {
                                float seconds = 0.0f;
                                // The size test comes first because the others index into the
                                // words; walkTo() relies on the same five-word form.
                                if (w.size() != 5 || w[1] != "to" || w[3] != "timeout" || !parseScenarioSeconds(w[4], seconds))
                                  return "expected walk to ELEMENT timeout SECONDS";
                                return "";
                              },
                              walkTo});
}

}  // namespace busline
