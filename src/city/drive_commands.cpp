/*
 * Carries out the "drive" and "brake" scenario commands by writing steering and pedal demands to
 * the driven bus's VehicleInput, one frame at a time. "drive" builds a path from the level's
 * route, ends it inside the target zone and lets a RouteDriver turn the bus's place and speed into
 * demands. Both commands count their timeout in frames, and release the controls when they succeed
 * or the game quits.
 */
#include "city/drive_commands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "scenario/scenario.h"
#include "city/driven_bus_input.h"
#include "city/route_driver.h"
#include "city/route_waypoints.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/scene.h"

namespace busline {

namespace {

constexpr float kStoppedSpeed = 0.25f;   // m/s that counts as standing
constexpr float kZoneMargin = 0.5f;      // m the bus's centre keeps inside the zone's edge
constexpr float kBrakeTimeout = 30.0f;   // game seconds `brake` waits by default

// Either pointer may be null: input when no bus is driven, vehicle also when the bus has no
// VehicleController. Callers check both before using them.
struct DrivenBus {
  VehicleInput* input = nullptr;
  VehicleController* vehicle = nullptr;
};

DrivenBus drivenBus(Engine& engine) {
  DrivenBus bus;
  bus.input = drivenVehicleInput(engine.scene());
  if (bus.input) bus.vehicle = bus.input->gameObject().getComponent<VehicleController>();
  return bus;
}

// Needs both pointers set. The heading is 0 degrees along +z and 90 along +x.
std::string describePlace(const DrivenBus& bus) {
  std::ostringstream text;
  const Vec3 p = bus.input->gameObject().position();
  text.setf(std::ios::fixed);
  text.precision(1);
  const Vec3 f = bus.input->gameObject().forward();
  text << "bus at (" << p.x << ", " << p.y << ", " << p.z << ") heading " << glm::degrees(std::atan2(f.x, f.z))
       << " degrees, moving " << bus.vehicle->forwardSpeed() << " m/s";
  return text.str();
}

bool parseSeconds(const std::string& word, float& seconds) { return parseScenarioSeconds(word, seconds); }

std::vector<Vec3> levelRoute(Scene& scene) {
  auto* route = scene.findObjectOfType<RouteWaypoints>(true);
  return route ? route->positions() : std::vector<Vec3>{};
}

// A zone across the road (a checkpoint) is entered where the route crosses
// it, not at its middle: the path ends at the route's point nearest the
// zone's centre when that point lies inside the zone.
std::vector<Vec3> endInsideZone(std::vector<Vec3> path, const GameObject& zone) {
  if (path.size() < 3) return path;
  const Vec3 centre = zone.position();
  size_t bestSegment = 0;
  Vec3 best = path[0];
  float bestDistance = std::numeric_limits<float>::max();
  // Stops short of the path's last segment: with three points only the first segment is searched.
  for (size_t i = 0; i + 2 < path.size(); ++i) {
    const Vec3 a = path[i], b = path[i + 1];
    const Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // The share is how far along the segment the nearest point lies. From (0,0,0) to (10,0,0) with
    // the centre at (4,0,3) it is 40 / 100 = 0.4, giving (4,0,0), 3 m away. A segment of almost no
    // length uses its start, which avoids dividing by zero.
    const float share = length2 > 1e-6f ? std::clamp(glm::dot(centre - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const Vec3 point = a + ab * share;
    const float distance = glm::length(Vec2(point.x - centre.x, point.z - centre.z));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = point;
      bestSegment = i;
    }
  }
  if (!insideTriggerBox(zone, best, kZoneMargin)) return path;
  // Keeps the points up to the start of the best segment, then ends at the nearest point: for
  // segment 2, points 0 to 2 and the new one.
  path.resize(bestSegment + 1);
  path.push_back(best);
  return path;
}

// The game is quitting: the pedals and the wheel go back to rest and the command ends.
CommandOutcome letGo(const DrivenBus& bus, const Ref<VehicleInput>& held) {
  // The Ref is tested because the bus may have been destroyed during the frame, which would leave
  // the raw pointer in bus unusable.
  if (held) {
    bus.input->SetRaceInput(0.0f);
    bus.input->SetSteerInput(0.0f);
  }
  return CommandOutcome::pass();
}

// Game seconds the command may run: frames of the fixed frame time.
int framesFor(const ScenarioContext& context, float seconds) {
  // Rounds up, so 0.05 s at 0.02 s a frame is 2.5 and gives 3 frames; any timeout above 0 gets at
  // least one.
  return static_cast<int>(std::ceil(seconds / context.frameSeconds()));
}

CommandOutcome driveTo(ScenarioContext& context, const std::vector<std::string>& words) {
  std::string problem;
  auto element = context.resolve(words[2], problem);
  if (!element) return CommandOutcome::fail(problem);
  GameObject& zone = *element->object;
  float timeout = 0.0f;
  // The result can be ignored because the check registered with the command has already parsed
  // this word.
  parseSeconds(words[4], timeout);

  DrivenBus bus = drivenBus(context.engine());
  if (!bus.input || !bus.vehicle) return CommandOutcome::fail("no driven bus in the scene (no VehicleManager driving one)");
  const Vec3 start = bus.input->gameObject().position();
  RouteDriver driver(endInsideZone(routeTowards(levelRoute(context.engine().scene()), start, zone.position()), zone));

  // The bus is looked up once and kept for the whole drive, so this Ref is what shows that it has
  // gone after a frame.
  Ref<VehicleInput> held = bus.input;
  for (int frame = framesFor(context, timeout); frame > 0; --frame) {
    if (!held) return CommandOutcome::fail("the driven bus went away while driving to " + words[2]);
    GameObject& body = bus.input->gameObject();
    const float speed = bus.vehicle->forwardSpeed();
    // All three must hold. The remaining distance keeps a halt in the zone from counting while
    // much of the path is still ahead, as when the route passes through the zone early.
    if (insideTriggerBox(zone, body.position(), kZoneMargin) && std::fabs(speed) < kStoppedSpeed && driver.remaining() < 2.0f) {
      bus.input->SetRaceInput(0.0f);
      bus.input->SetSteerInput(0.0f);
      return CommandOutcome::pass();
    }
    const DriveDemand demand = driver.demand(body.position(), body.forward(), speed);
    bus.input->SetSteerInput(demand.steer);
    bus.input->SetRaceInput(demand.race);
    context.frame();
    if (context.quitRequested()) return letGo(bus, held);
  }
  if (!held) return CommandOutcome::fail("the driven bus went away while driving to " + words[2]);
  bus.input->SetRaceInput(0.0f);
  return CommandOutcome::fail("drive to " + words[2] + ": not stopped inside it after " + words[4] + " s; " +
                              describePlace(bus));
}

CommandOutcome brake(ScenarioContext& context, const std::vector<std::string>& words) {
  float timeout = kBrakeTimeout;
  if (words.size() == 3) parseSeconds(words[2], timeout);
  for (int frame = framesFor(context, timeout); frame > 0; --frame) {
    // Looked up afresh each frame, so the command follows whichever bus is being driven at that
    // moment.
    DrivenBus bus = drivenBus(context.engine());
    if (!bus.input || !bus.vehicle) return CommandOutcome::fail("no driven bus in the scene");
    bus.input->SetSteerInput(0.0f);
    if (std::fabs(bus.vehicle->forwardSpeed()) < kStoppedSpeed) {
      bus.input->SetRaceInput(0.0f);
      return CommandOutcome::pass();
    }
    // Against the motion: a demand opposite to the way it rolls brakes it.
    bus.input->SetRaceInput(bus.vehicle->forwardSpeed() > 0.0f ? -1.0f : 1.0f);
    context.frame();
    if (context.quitRequested()) return letGo(drivenBus(context.engine()), bus.input);
  }
  return CommandOutcome::fail("brake: the bus still moves after the timeout; " + describePlace(drivenBus(context.engine())));
}

}  // namespace

// A timeout above 0 and within the language's bound (NaN, infinities and
// numbers out of range are refused).
bool parseScenarioSeconds(const std::string& word, float& seconds) {
  // Calls the one-argument overload, which returns an optional. The output is written only on
  // success, so `brake` keeps its default when no timeout is given.
  const auto parsed = parseScenarioSeconds(word);
  if (!parsed || *parsed <= 0.0) return false;
  seconds = static_cast<float>(*parsed);
  return true;
}

bool insideTriggerBox(const GameObject& zone, Vec3 point, float margin) {
  const auto* box = zone.getComponent<BoxCollider>();
  // Without a box the zone is a circle of 2 m radius around the object, and the margin isn't
  // applied.
  if (!box) return glm::length(Vec2(point.x - zone.position().x, point.z - zone.position().z)) < 2.0f;
  const Vec3 local = zone.inverseTransformPoint(point) - box->center();
  const Vec3 scale = zone.lossyScale();
  const Vec3 half = box->size() * 0.5f;
  // Both sides are scaled to metres so that the margin is in metres too. A box of size 4 at scale
  // 2 with margin 0.5 reaches 2 * 2 - 0.5 = 3.5 m from its centre. Height isn't tested, and a
  // margin larger than the half size leaves no point inside.
  return std::fabs(local.x) * scale.x <= half.x * scale.x - margin &&
         std::fabs(local.z) * scale.z <= half.z * scale.z - margin;
}

void addDriveCommands() {
  addScenarioCommand("drive", {[](const std::vector<std::string>& w) -> std::string {
                                 float seconds = 0.0f;
                                 // driveTo reads words 2 and 4 without checking the count, so it
                                 // depends on this test for exactly five words.
                                 if (w.size() != 5 || w[1] != "to" || w[3] != "timeout" || !parseSeconds(w[4], seconds)) {
                                   return "expected drive to ELEMENT timeout SECONDS";
                                 }
                                 return "";
                               },
                               driveTo});
  addScenarioCommand("brake", {[](const std::vector<std::string>& w) -> std::string {
                                 float seconds = 0.0f;
                                 if (w.size() == 1) return "";
                                 if (w.size() == 3 && w[1] == "timeout" && parseSeconds(w[2], seconds)) return "";
                                 return "expected brake [timeout SECONDS]";
                               },
                               brake});
}

}  // namespace busline
