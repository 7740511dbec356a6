#include "city/city_module.h"

#include "city/camera_view_switch.h"
#include "city/car_pointer_script.h"
#include "city/check_point_script.h"
#include "city/count_down.h"
#include "city/drive_commands.h"
#include "city/driven_bus_input.h"
#include "city/final_position_script.h"
#include "city/gameplay_script.h"
#include "city/level_end_dialogs.h"
#include "city/level_summary.h"
#include "city/objective_dialogs.h"
#include "city/parking_position_script.h"
#include "city/passenger_end_positions.h"
#include "city/pause_key.h"
#include "city/pause_menu_script.h"
#include "city/route_waypoints.h"
#include "city/speed_meter.h"
#include "city/steering_wheel.h"
#include "platform/registry.h"

namespace busline {

namespace {

void registerCityClasses() {
  Registry& registry = Registry::instance();
  registry.add<GameplayScript>("GameplayScript");
  registry.add<CountDown>("CountDown");
  registry.add<PauseMenuScript>("PauseMenuScript");
  registry.add<GameCompleteScript>("GameCompleteScript");
  registry.add<GameFailScript>("GameFailScript");
  registry.add<CheckPointScript>("CheckPointScript");
  registry.add<ParkingPositionScript>("ParkingPositionScript");
  registry.add<FinalPositionScript>("FinalPositionScript");
  registry.add<PassengerEndPosition>("PassengerEndPosition");
  registry.add<PassengerEndPositionFinalPosition>("PassengerEndPositionFinalPosition");
  registry.add<SpeedMeter>("SpeedMeter");
  registry.add<CarPointerScript>("CarPointerScript");
  registry.add<SteeringWheel>("SteeringWheel");
  registry.add<ObjectiveDialogScript>("ObjectiveDialogScript");
  registry.add<ObjectiveFreeMode>("ObjectiveFreeMode");
  registry.add<DrivenBusInput>("DrivenBusInput");
  registry.add<RouteWaypoints>("RouteWaypoints");
  registry.add<CameraViewSwitch>("CameraViewSwitch");
  registry.add<LevelSummary>("LevelSummary");
  registry.add<PauseKey>("PauseKey");
}

}  // namespace

void installCity(Engine& /*engine*/, const ModuleOptions& /*options*/) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  registerCityClasses();
  addDriveCommands();
}

}  // namespace busline
