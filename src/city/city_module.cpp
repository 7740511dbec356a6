/*
 * Puts the city's component classes into the process-wide registry under fixed string names and
 * adds the driving and walking scenario commands. A static flag lets the whole installation run
 * once per process, however many engines ask for it.
 */
#include "city/city_module.h"

#include "city/bus_doors.h"
#include "city/bus_sound_effects.h"
#include "city/bus_lamps.h"
#include "city/camera_view_switch.h"
#include "city/car_pointer_script.h"
#include "city/challan_position_script.h"
#include "city/check_point_script.h"
#include "city/count_down.h"
#include "city/drive_commands.h"
#include "city/driven_bus_input.h"
#include "city/engine_sound.h"
#include "city/exit_car_script.h"
#include "city/final_position_script.h"
#include "city/gameplay_script.h"
#include "city/hotel_parking.h"
#include "city/level_end_dialogs.h"
#include "city/level_summary.h"
#include "city/next_stop_indicator.h"
#include "city/objective_dialogs.h"
#include "city/parking_position_script.h"
#include "city/passenger_end_positions.h"
#include "city/pause_key.h"
#include "city/pavement_walker.h"
#include "city/pause_menu_script.h"
#include "city/route_guide.h"
#include "city/route_waypoints.h"
#include "city/speed_meter.h"
#include "city/steering_wheel.h"
#include "city/store_choice.h"
#include "city/store_slider.h"
#include "city/traffic_cars.h"
#include "city/traffic_colliders.h"
#include "city/traffic_driver.h"
#include "city/traffic_lanes.h"
#include "city/traffic_stop.h"
#include "city/walk_commands.h"
#include "city/walking_driver.h"
#include "city/wheel_rotation.h"
#include "platform/registry.h"

namespace busline {

namespace {

// Each line ties a C++ class to the name by which the registry knows it. Other code here finds
// components by such a string, as BusLamps does with "Light", so renaming a C++ class must leave
// its string alone unless everything that uses the string changes too. A new city component needs
// its header included above and a line here.
void registerCityClasses() {
  Registry& registry = Registry::instance();
  registry.add<GameplayScript>("GameplayScript");
  registry.add<CountDown>("CountDown");
  registry.add<PauseMenuScript>("PauseMenuScript");
  // The two end-of-level classes have no header under their own names, as several headers here
  // declare more than one component.
  registry.add<GameCompleteScript>("GameCompleteScript");
  registry.add<GameFailScript>("GameFailScript");
  registry.add<CheckPointScript>("CheckPointScript");
  registry.add<ParkingPositionScript>("ParkingPositionScript");
  registry.add<FinalPositionScript>("FinalPositionScript");
  registry.add<PassengerEndPosition>("PassengerEndPosition");
  registry.add<PassengerEndPositionFinalPosition>("PassengerEndPositionFinalPosition");
  registry.add<SpeedMeter>("SpeedMeter");
  registry.add<CarPointerScript>("CarPointerScript");
  registry.add<RouteGuide>("RouteGuide");
  registry.add<PavementWalker>("PavementWalker");
  registry.add<SteeringWheel>("SteeringWheel");
  registry.add<ObjectiveDialogScript>("ObjectiveDialogScript");
  registry.add<ObjectiveFreeMode>("ObjectiveFreeMode");
  registry.add<DrivenBusInput>("DrivenBusInput");
  registry.add<RouteWaypoints>("RouteWaypoints");
  registry.add<CameraViewSwitch>("CameraViewSwitch");
  registry.add<LevelSummary>("LevelSummary");
  registry.add<PauseKey>("PauseKey");
  registry.add<BusDoors>("BusDoors");
  registry.add<BusLamps>("BusLamps");
  registry.add<EngineSound>("EngineSound");
  registry.add<BusSoundEffects>("BusSoundEffects");
  registry.add<NextStopIndicator>("NextStopIndicator");
  registry.add<StoreChoice>("StoreChoice");
  registry.add<StoreSlider>("StoreSlider");
  registry.add<TrafficLanes>("TrafficLanes");
  registry.add<TrafficDriver>("TrafficDriver");
  registry.add<TrafficCars>("TrafficCars");
  // The string differs from the class name in case. The spelling in quotes is the one that counts,
  // so don't tidy it to match; the same goes for "carsstop" and "boxdetector" below.
  registry.add<WheelRotation>("wheelrotation");
  registry.add<TrafficStop>("TrafficStop");
  registry.add<CarsStop>("carsstop");
  registry.add<EnableTrafficColliders>("EnableTrafficColliders");
  registry.add<CollisionDetection>("CollisionDetection");
  registry.add<ChallanPositionScript>("ChallanPositionScript");
  // Declared beside ChallanPositionScript, in that class's header.
  registry.add<LensFlayerHandlerScript>("LensFlayerHandlerScript");
  registry.add<WalkingDriver>("WalkingDriver");
  registry.add<ExitCarScript>("ExitCarScript");
  registry.add<PlayerSitInCar>("PlayerSitInCar");
  registry.add<BoxDetector>("boxdetector");
  registry.add<HotelParkingScript>("HotelParkingScript");
  registry.add<ParkingboyScript>("ParkingboyScript");
  registry.add<Hotelfinallparking>("Hotelfinallparking");
}

}  // namespace

// Neither parameter is used: the registry is a singleton and the commands are added through free
// functions, so nothing installed here belongs to the engine passed in.
void installCity(Engine& /*engine*/, const ModuleOptions& /*options*/) {
  static bool installed = false;
  // A second call returns before registering anything, so no class or command is added twice.
  if (installed) return;
  installed = true;
  registerCityClasses();
  // Adds "drive" and "brake", which look up the driven bus when they run, so no scene has to be
  // loaded yet.
  addDriveCommands();
  addWalkCommands();
}

}  // namespace busline
