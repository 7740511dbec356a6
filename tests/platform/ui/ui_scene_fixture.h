#pragma once
// A headless engine with the UI module and the test screen assets/scenes/test_ui.json loaded,
// fingers to touch it with, and UiProbe, the component its buttons call, which writes every
// call into a journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/registry.h"

namespace busline {
class UiSystem;
}  // namespace busline

namespace busline::test {

class UiProbe : public Component {
 public:
  static void describe(ClassBuilder<UiProbe>& c);

  void Left() { calls.emplace_back("Left"); }
  void First() { calls.emplace_back("First"); }
  void Second() { calls.emplace_back("Second"); }
  void Locked() { calls.emplace_back("Locked"); }
  void Item() { calls.emplace_back("Item"); }
  void Confirm() { calls.emplace_back("Confirm"); }

  std::vector<std::string> calls;
};

class UiSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  GameObject& object(const std::string& path) const;
  template <class T>
  T& component(const std::string& path) const {
    T* c = object(path).getComponent<T>();
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  const std::vector<std::string>& calls() const;
  UiSystem& ui() const;

  // Screen points from the bottom left, as the UI counts them.
  Vec2 centreOf(const std::string& path) const;
  // Finger events go to the engine's input as the window would send them; each runs a frame.
  void down(int finger, Vec2 point);
  void move(int finger, Vec2 point);
  void up(int finger, Vec2 point);
  void tap(const std::string& path);
  void frame();

  std::unique_ptr<Engine> engine;

 private:
  void send(int finger, FingerPhase phase, Vec2 point);
};

}  // namespace busline::test
