// The scenario runner keeps the object it found at a path while the scene's
// paths stay the same: whatever happens to the scene between two frames of a
// wait, resolving the path must give what a fresh search of the scene gives.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "test_scene.h"
#include "scenario/scenario.h"

namespace busline::test {
namespace {

class ScenarioResolve : public EngineTest {
 protected:
  GameObject* resolved(const std::string& path) {
    std::string problem;
    auto element = context().resolve(path, problem);
    return element ? element->object : nullptr;
  }
  ScenarioContext& context() {
    if (!context_) context_ = std::make_unique<ScenarioContext>(*engine_, 1.0f / 60.0f);
    return *context_;
  }
  Scene& scene() { return engine_->scene(); }
  GameObject* make(const std::string& name, GameObject* parent = nullptr) { return scene().createObject(name, parent); }

  std::unique_ptr<ScenarioContext> context_;
};

TEST_F(ScenarioResolve, FollowsTheSceneAsAFreshSearchWould) {
  GameObject* city = make("City");
  GameObject* stop = make("Stop", city);
  make("Sign", stop);
  make("Depot");
  const std::vector<std::string> paths = {"City/Stop/Sign", "Stop/Sign", "Sign", "Depot/Stop", "City/#0", "Bus"};

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"the sign destroyed", [&] { engine_->destroy(scene().findPath("City/Stop/Sign")); }},
      {"a sign made again under the same path", [&] { make("Sign", scene().findPath("City/Stop")); }},
      {"an earlier object renamed to the first name", [&] { scene().findPath("Depot")->setName("Stop"); }},
      {"a sign under it", [&] { make("Sign", scene().findPath("Depot")); }},
      {"renamed back", [&] { scene().findPath("Stop")->setName("Depot"); }},
      {"the stop moved under the depot", [&] { scene().findPath("City/Stop")->setParent(scene().findPath("Depot")); }},
      {"a bus made", [&] { make("Bus"); }},
      {"the city destroyed with its children", [&] { engine_->destroy(scene().findPath("City")); }},
      {"a new city with a stop", [&] { make("Stop", make("City")); }},
  };
  for (const Change& change : changes) {
    change.apply();
    frames(1);  // destruction happens at the end of the frame
    for (const std::string& path : paths) {
      EXPECT_EQ(resolved(path), scene().findPath(path)) << path << " after " << change.what;
    }
  }
}

TEST_F(ScenarioResolve, AnObjectMadeAgainAtThePathIsTheOneFound) {
  GameObject* first = make("Sign", make("Stop"));
  ASSERT_EQ(resolved("Stop/Sign"), first);
  engine_->destroy(first);
  frames(1);
  EXPECT_EQ(resolved("Stop/Sign"), nullptr);
  GameObject* second = make("Sign", scene().findPath("Stop"));
  EXPECT_EQ(resolved("Stop/Sign"), second);
}

}  // namespace
}  // namespace busline::test
