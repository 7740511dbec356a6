/*
 * Gives each engine test a fresh engine on its own temporary project folder, plus a component that
 * reports what happened to it. SetUp builds both, loadSceneText turns JSON into a loaded scene,
 * frames moves time on, and probe fetches the component to inspect. The journal and the class
 * registry last for the whole process, so the first is cleared for each test and the second filled
 * once.
 */
#include <gtest/gtest.h>

#include "test_scene.h"

#include <fstream>

#include "platform/log.h"

namespace busline::test {

std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}

// Scene files and calls such as invoke("Ping") find members by these strings.
void Probe::describe(ClassBuilder<Probe>& c) {
  c.field("flag", &Probe::flag)
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("label", &Probe::label)
      .field("offset", &Probe::offset)
      .field("tint", &Probe::tint)
      .field("target", &Probe::target)
      .field("partner", &Probe::partner)
      .field("items", &Probe::items)
      .field("numbers", &Probe::numbers)
      .field("onPress", &Probe::onPress)
      .field("recordUpdates", &Probe::recordUpdates)
      .field("total", &Probe::total)
      .method("Ping", &Probe::Ping)
      .method("Add", &Probe::Add)
      .method("Scale", &Probe::Scale)
      .method("Blink", &Probe::Blink);
}

Routine Probe::Blink() {
  note("blink-begin");
  co_await waitSeconds(1.0f);
  note("blink-end");
}

void registerTestClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry::instance().add<Probe>("Probe");
}

void EngineTest::SetUp() {
  setupLog({spdlog::level::warn, std::nullopt});
  clearLogCapture();
  registerTestClasses();
  journal().clear();
  dir_ = std::filesystem::temp_directory_path() /
         ("busline-core-" + std::to_string(::getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir_ / "scenes");
  std::filesystem::create_directories(dir_ / "prefabs");
  engine_ = std::make_unique<Engine>(EngineOptions{dir_, nullptr, true});
}

void EngineTest::TearDown() {
  // The engine goes first, while its folder still exists.
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void EngineTest::loadSceneText(const std::string& json, const std::string& name) {
  const auto file = dir_ / "scenes" / (name + ".json");
  std::ofstream(file) << json;
  auto list = engine_->scenes().buildList();
  // Loading under a known name rewrites the file but adds no second list entry.
  if (!engine_->scenes().indexOf(name)) list.push_back({name, file});
  engine_->scenes().setBuildList(list);
  engine_->scenes().loadNow(name);
}

void EngineTest::frames(int count, float seconds) {
  for (int i = 0; i < count; ++i) engine_->runFrame(seconds);
}

Probe* EngineTest::probe(const std::string& path) {
  GameObject* o = engine_->scene().findPath(path);
  // Null means either no such object or no Probe on it.
  return o ? o->getComponent<Probe>() : nullptr;
}

}  // namespace busline::test
