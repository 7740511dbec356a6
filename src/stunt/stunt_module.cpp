/*
 * Registers the stunt component classes by name in the shared registry and puts the stunt version
 * of the scenario drive command in place. installStunt is the entry point and may be called
 * repeatedly: the drive is offered on each call, the classes are added on the first one only.
 */
#include "stunt/stunt_module.h"

#include "platform/registry.h"
#include "stunt/ambient_motion.h"
#include "stunt/break_barriers_script.h"
#include "stunt/camera_rig.h"
#include "stunt/dolphin_leap.h"
#include "stunt/lives_text.h"
#include "stunt/sound_manager.h"
#include "stunt/stunt_course.h"
#include "stunt/stunt_dialogs.h"
#include "stunt/stunt_drive_commands.h"
#include "stunt/stunt_fail_script.h"
#include "stunt/stunt_final_position.h"
#include "stunt/stunt_route.h"
#include "stunt/stunt_zone_effect.h"
#include "stunt/tyre_grip.h"
#include "stunt/vehicle_nitro.h"

namespace busline {

namespace {

// The string is independent of the C++ name, so renaming a class leaves its registered name as it
// was.
void registerStuntClasses() {
  Registry& registry = Registry::instance();
  registry.add<StuntFinalPosition>("StuntFinalPosition");
  registry.add<StuntFailScript>("StuntFailScript");
  registry.add<BreakBarriersScript>("BreakBarriersScript");
  registry.add<VehicleNitro>("VehicleNitro");
  registry.add<FlameAnimation>("FlameAnimation");
  registry.add<HandleTyreGrip1>("HandleTyreGrip1");
  registry.add<HandleTyreGrip>("HandleTyreGrip");
  registry.add<StuntZoneEffect>("StuntZoneEffect");
  registry.add<SoundManager>("SoundManager");
  registry.add<CameraFollowExample>("CameraFollowExample");
  registry.add<slowmotiontest>("slowmotiontest");
  registry.add<buttonRotate>("buttonRotate");
  registry.add<TubeRotation>("TubeRotation");
  registry.add<BillBoard>("BillBoard");
  registry.add<offme>("offme");
  registry.add<testanimator>("testanimator");
  registry.add<dolphinsound>("dolphinsound");
  registry.add<DolphinLeap>("DolphinLeap");
  registry.add<TestScript>("TestScript");
  registry.add<StuntCourseInfo>("StuntCourseInfo");
  registry.add<StuntCourse>("StuntCourse");
  registry.add<StuntCourseRoute>("StuntCourseRoute");
  registry.add<StuntLevelDialogs>("StuntLevelDialogs");
  registry.add<LivesText>("LivesText");
}

}  // namespace

void installStunt(Engine& /*engine*/, const ModuleOptions& /*options*/) {
  // Stays ahead of the early return, since a later call may find the city's plain drive back in
  // place. When the drive is already the stunt one, or there is none to wrap, the call does
  // nothing.
  addStuntDriveCommands();  // after the city's drive, which may just have been added again
  // One flag for the whole process, like the registry it guards, so installing for a second Engine
  // adds no class twice.
  static bool installed = false;
  if (installed) return;
  installed = true;
  registerStuntClasses();
}

}  // namespace busline
