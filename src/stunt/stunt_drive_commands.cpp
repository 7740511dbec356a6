#include "stunt/stunt_drive_commands.h"

#include <cmath>
#include <sstream>

#include "city/drive_commands.h"
#include "city/gameplay_script.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/scene.h"
#include "scenario/scenario.h"
#include "state/scene_chores.h"
#include "stunt/stunt_driver.h"
#include "stunt/stunt_route.h"
#include "stunt/stunt_scene.h"

namespace busline {

namespace {

// The game's zones fire when the vehicle's nose enters them, and the finish
// then brakes the vehicle hard: a vehicle come to rest with its centre within
// half its length of a zone has reached it too.
constexpr float kVehicleReach = 2.5f;
constexpr float kAtRestSpeed = 0.3f;

bool reached(const GameObject& zone, const VehicleController& vehicle) {
  const Vec3 centre = vehicle.gameObject().position();
  if (insideTriggerBox(zone, centre, 0.0f)) return true;
  return std::fabs(vehicle.forwardSpeed()) < kAtRestSpeed && insideTriggerBox(zone, centre, -kVehicleReach);
}

std::string describeVehicle(const VehicleController& vehicle) {
  std::ostringstream text;
  const Vec3 p = vehicle.gameObject().position();
  text.setf(std::ios::fixed);
  text.precision(1);
  text << "vehicle at (" << p.x << ", " << p.y << ", " << p.z << ") moving " << vehicle.forwardSpeed() << " m/s";
  return text.str();
}

void pressNitro(GameplayScript* level, bool& held, bool wanted) {
  if (!level) return;
  const bool canPress = isShown(level->nitrobutton);
  if (wanted && canPress && !held) {
    level->NitroButtonClickedDown();
    held = true;
  } else if (held && (!wanted || !canPress)) {
    level->NitroButtonClickedUp();
    held = false;
  }
}

CommandOutcome driveCourse(ScenarioContext& context, const StuntCourseRoute& route, const std::vector<std::string>& words) {
  std::string problem;
  auto element = context.resolve(words[2], problem);
  if (!element) return CommandOutcome::fail(problem);
  Ref<GameObject> zone = element->object;
  const float timeout = std::stof(words[4]);
  Scene& scene = context.engine().scene();
  Ref<VehicleController> vehicle = drivenVehicle(scene);
  Ref<VehicleInput> input = vehicle ? vehicle->gameObject().getComponent<VehicleInput>() : nullptr;
  if (!vehicle || !input) return CommandOutcome::fail("no driven vehicle in the scene (no VehicleManager driving one)");
  const StuntDriver driver(route.positions(), route.wantedSpeeds());
  bool nitroHeld = false;
  for (int frame = static_cast<int>(std::ceil(timeout / context.frameSeconds())); frame > 0; --frame) {
    if (!vehicle || !input || !zone) return CommandOutcome::fail("the vehicle or " + words[2] + " went away while driving");
    GameObject& body = vehicle->gameObject();
    if (reached(*zone, *vehicle)) {
      pressNitro(levelController(scene), nitroHeld, false);
      return CommandOutcome::pass();
    }
    const StuntDriveDemand demand = driver.demand(body.position(), body.forward(), vehicle->forwardSpeed());
    input->SetSteerInput(demand.steer);
    input->SetRaceInput(demand.race);
    pressNitro(levelController(scene), nitroHeld, demand.wantsBoost);
    context.frame();
    if (context.quitRequested()) {
      if (input) input->SetRaceInput(0.0f);
      if (nitroHeld) pressNitro(levelController(context.engine().scene()), nitroHeld, false);
      return CommandOutcome::pass();
    }
  }
  if (!vehicle) return CommandOutcome::fail("the vehicle went away while driving to " + words[2]);
  input->SetRaceInput(0.0f);
  pressNitro(levelController(scene), nitroHeld, false);
  return CommandOutcome::fail("drive to " + words[2] + ": not inside it after " + words[4] + " s; " + describeVehicle(*vehicle));
}

// The stunt drive, falling back on the command it wraps outside stunt courses.
struct StuntDrive {
  ScenarioExtension wrapped;
  CommandOutcome operator()(ScenarioContext& context, const std::vector<std::string>& words) const {
    if (auto* route = context.engine().scene().findObjectOfType<StuntCourseRoute>(true)) return driveCourse(context, *route, words);
    return wrapped.run(context, words);
  }
};

}  // namespace

// Modules may register their commands again (the city's drive is added both
// when commands are listed and when modules install); the stunt drive wraps
// whatever drive is there unless it is already its own.
void addStuntDriveCommands() {
  const auto& commands = scenarioExtensions();
  auto current = commands.find("drive");
  if (current == commands.end() || current->second.run.target<StuntDrive>()) return;
  ScenarioExtension stuntDrive;
  stuntDrive.check = current->second.check;
  stuntDrive.run = StuntDrive{current->second};
  addScenarioCommand("drive", stuntDrive);
}

}  // namespace busline
