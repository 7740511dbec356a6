#pragma once
// A headless engine for core tests, and Probe, a component that records
// every lifecycle call it receives into one shared journal.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace busline::test {

// "Box.awake", "Box.start", ... in call order.
std::vector<std::string>& journal();

class Probe : public Component {
 public:
  static void describe(ClassBuilder<Probe>& c);

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { ++fixedUpdates; }
  void update() override {
    ++updates;
    if (recordUpdates) note("update");
  }
  void lateUpdate() override { ++lateUpdates; }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void Ping() { note("Ping"); ++pings; }
  void Add(int amount) { total += amount; }
  void Scale(float factor) { scale *= factor; }
  Routine Blink();

  void note(const std::string& what) { journal().push_back(gameObject().name() + "." + what); }

  int fixedUpdates = 0;
  int updates = 0;
  int lateUpdates = 0;
  int pings = 0;
  int total = 0;
  float scale = 1.0f;
  bool recordUpdates = false;
  // Fields of every kind, for the scene file tests.
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  Vec3 offset{0.0f};
  Color tint{1.0f};
  Ref<GameObject> target;
  Ref<Probe> partner;
  std::vector<Ref<GameObject>> items;
  std::vector<int> numbers;
  Event onPress;
};

void registerTestClasses();

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a scene from JSON text (written to a temporary file on the build list).
  void loadSceneText(const std::string& json, const std::string& name = "Test");
  void frames(int count, float seconds = 1.0f / 60.0f);
  Probe* probe(const std::string& path);

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace busline::test
