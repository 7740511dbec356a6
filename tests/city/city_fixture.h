#pragma once
// A headless game engine for the city tests: every module installed, the
// game's build list plus the test scenes of tests/city/data, and helpers to
// load a scene, advance game time and reach objects and components by path.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline::test {

class CityFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // For long waits where no single frame matters.
  static constexpr float kCoarseFrame = 0.1f;

  CityFixture();
  void SetUp() override;

  // Loads a scene of the build list and runs its first frame.
  void load(std::string_view scene);
  // Loads the level with bus `bus` chosen, presses the objective's OK and runs
  // the countdown: the drive has begun (the test fails if it has not).
  void playLevel(std::string_view scene, int bus);
  // Advances `seconds` of real time frame by frame (game time follows the time scale).
  void runSeconds(float seconds, float frame = kFrame);
  void runFrames(int frames);

  Scene& scene() { return engine_.scene(); }
  Store& store() { return store_; }
  // The object at a scene path (shown or hidden); throws (failing the test) when absent.
  GameObject& at(std::string_view path);
  template <class T>
  T& component(std::string_view path) {
    T* found = at(path).getComponent<T>();
    if (!found) throw std::runtime_error("no such component on " + std::string(path));
    return *found;
  }
  bool shown(std::string_view path) { return at(path).activeInHierarchy(); }
  // What a finger's tap on the button does.
  void tap(std::string_view buttonPath);

  Store store_;
  Engine engine_;
};

}  // namespace busline::test
