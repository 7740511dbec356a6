#pragma once
// The city tests' headless engine, with helpers to open a stunt course in
// the play scene "GamePlay", start the run, put the vehicle into a course
// zone and reach the vehicle's components.

#include <stdexcept>
#include <string_view>

#include "../city/city_fixture.h"

namespace busline {
class GameplayScript;
class VehicleController;
}  // namespace busline

namespace busline::test {

class StuntFixture : public CityFixture {
 protected:
  void TearDown() override;

  // Opens course `course` of `environment` with vehicle `vehicle` and runs its first frame.
  void openCourse(int environment, int course, int vehicle = 0);
  // OK on the objective dialog, then the countdown to its end.
  void startRun();

  // Puts the driven vehicle, at rest, where the zone at `path` stands.
  void placeVehicleIn(std::string_view path);
  // Puts it back on the middle of the track at `z`, at rest.
  void placeVehicleOnDeck(float z);

  Engine& engine() { return engine_; }
  VehicleController& vehicle();
  template <class T>
  T& onVehicle() {
    T* found = vehicleObject().getComponent<T>();
    if (!found) throw std::runtime_error("the driven vehicle lacks a component");
    return *found;
  }
  GameObject& vehicleObject();
  GameplayScript& level();

 private:
  void placeVehicle(Vec3 position);
};

}  // namespace busline::test
