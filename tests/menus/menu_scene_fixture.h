#pragma once
// A headless game with every module installed and the real build list, for
// tests of the menu and garage screens: load a scene, press its buttons by
// path, press the back key, let game time run, and read what is shown and
// stored.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline::test {

class MenuSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Loads the scene now and runs one frame, so its components have started.
  void load(std::string_view scene);
  void frame();
  // Runs frames until `seconds` of game time have passed.
  void runSeconds(float seconds);
  // Runs frames until the running scene is `scene`; false after `seconds` of real time.
  bool runUntilScene(std::string_view scene, float seconds = 5.0f);

  GameObject& object(const std::string& path) const;
  bool shown(const std::string& path) const { return object(path).activeInHierarchy(); }
  template <class T>
  T& component(const std::string& path) const {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no such component");
    return *c;
  }
  // The first component of the class in the running scene.
  template <class T>
  T& only() const {
    T* c = engine->scene().findObjectOfType<T>(true);
    if (!c) throw std::runtime_error("the scene has no such component");
    return *c;
  }

  // A finger down and up at the element's centre, as a player taps; whatever
  // lies on top there takes it.
  void tap(const std::string& path);
  void pressBackKey();
  // Button clicks heard so far.
  int clicks() const;
  // The text of the Text component at `path`.
  std::string textOf(const std::string& path) const;

  Store& store() { return engine->store(); }
  std::string sceneName() const { return engine->scene().name(); }

  std::unique_ptr<Engine> engine;
};

}  // namespace busline::test
