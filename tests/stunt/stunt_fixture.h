#pragma once
// A headless game engine for the stunt tests: every module installed, the
// game's build list plus a stand-in for the stunt garage "LEVEL", and
// helpers to open a stunt course in the play scene "GamePlay", start the run,
// put the vehicle into a course zone and reach the vehicle's components.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline {
class GameplayScript;
class VehicleController;
}  // namespace busline

namespace busline::test {

class StuntFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kCoarseFrame = 0.1f;

  StuntFixture();
  void SetUp() override;
  void TearDown() override;

  // Opens course `course` of `environment` with vehicle `vehicle` and runs its first frame.
  void openCourse(int environment, int course, int vehicle = 0);
  // OK on the objective dialog, then the countdown to its end.
  void startRun();
  // Advances `seconds` of real time frame by frame (game time follows the time scale).
  void runSeconds(float seconds, float frame = kFrame);
  void runFrames(int frames);

  // Puts the driven vehicle, at rest, where the zone at `path` stands.
  void placeVehicleIn(std::string_view path);
  // Puts it back on the middle of the first deck, at rest.
  void placeVehicleOnDeck(float z);

  Scene& scene() { return engine_.scene(); }
  Store& store() { return store_; }
  Engine& engine() { return engine_; }
  GameObject& at(std::string_view path);
  template <class T>
  T& component(std::string_view path) {
    T* found = at(path).getComponent<T>();
    if (!found) throw std::runtime_error("no such component on " + std::string(path));
    return *found;
  }
  bool shown(std::string_view path) { return at(path).activeInHierarchy(); }
  void tap(std::string_view buttonPath);

  VehicleController& vehicle();
  template <class T>
  T& onVehicle() {
    T* found = vehicleObject().getComponent<T>();
    if (!found) throw std::runtime_error("the driven vehicle lacks a component");
    return *found;
  }
  GameObject& vehicleObject();
  GameplayScript& level();

  Store store_;
  Engine engine_;
};

}  // namespace busline::test
