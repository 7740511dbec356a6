// Loading a level again, or after another level, builds what its first load
// in the process built: the template trees the loader shares, the lane
// networks, animator controllers and sounds kept per process change nothing.
// Each load runs in an engine of its own, as the game's next session would,
// and two seconds of play follow, so the traffic and the animators show what
// they were given.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/modules.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline::test {
namespace {

void describeObject(const GameObject& object, std::ostringstream& out) {
  const Vec3 p = object.position();
  const Quat q = object.rotation();
  out << object.path() << " active=" << object.activeSelf() << " tag=" << object.tag() << " at " << p.x << ","
      << p.y << "," << p.z << " turned " << q.w << "," << q.x << "," << q.y << "," << q.z << "\n";
  for (const auto& component : object.components()) {
    out << "  " << component->className() << " enabled=" << component->enabled() << "\n";
    if (!component->classInfo()) continue;
    for (const FieldInfo* field : component->classInfo()->allFields()) {
      out << "    " << field->name << "=" << field->get(*component).describe() << "\n";
    }
  }
  for (size_t i = 0; i < object.childCount(); ++i) describeObject(*object.child(i), out);
}

// Every object and every field of every component, one line each.
std::vector<std::string> describeLevelAfterLoading(const std::string& level) {
  Store store;
  Engine engine({BUSLINE_ASSET_DIR, &store, true});
  installModules(engine, {});
  engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
  engine.scenes().loadNow(level);
  for (int frame = 0; frame < 120; ++frame) engine.runFrame(1.0f / 60.0f);
  std::ostringstream out;
  const Scene& scene = engine.scene();
  for (size_t i = 0; i < scene.rootCount(); ++i) describeObject(*scene.root(i), out);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void expectSameLevel(const std::vector<std::string>& again, const std::vector<std::string>& first,
                     const std::string& what) {
  for (size_t i = 0; i < std::min(again.size(), first.size()); ++i) {
    if (again[i] != first[i]) {
      ADD_FAILURE() << what << ", line " << i << ":\n  first load: " << first[i].substr(0, 300)
                    << "\n  this load:  " << again[i].substr(0, 300);
      return;
    }
  }
  EXPECT_EQ(again.size(), first.size()) << what << ": lines";
}

class LevelReload : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(LevelReload, BuildsWhatTheFirstLoadBuilt) {
  const std::vector<std::string> order = GetParam();
  const auto first = describeLevelAfterLoading(order[0]);
  const auto other = describeLevelAfterLoading(order[1]);
  ASSERT_GT(first.size(), 1000u) << order[0] << " is a whole city";
  expectSameLevel(describeLevelAfterLoading(order[0]), first, order[0] + " loaded again");
  expectSameLevel(describeLevelAfterLoading(order[1]), other, order[1] + " loaded again");
}

// Each order starts the process cold with its first level.
INSTANTIATE_TEST_SUITE_P(Orders, LevelReload,
                         ::testing::Values(std::vector<std::string>{"Level1", "Level3"},
                                           std::vector<std::string>{"Level3", "Level1"}),
                         [](const auto& param) { return param.param[0] + "First"; });

}  // namespace
}  // namespace busline::test
