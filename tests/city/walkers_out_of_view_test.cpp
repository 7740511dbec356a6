// Passers-by out of every camera's view: they keep their clock and their
// walk cycle's state but leave their transform and their limbs' pose for
// later. Brought back into view, each stands, faces and strides exactly as it
// would have had it been seen all along, whatever the distance beyond which
// limbs are left unposed.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/modules.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEverywhere = 1.0e6f;  // metres: every figure is posed

// Every walker's transform and every limb's, in scene order.
struct Pose {
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
};

void collect(const GameObject& object, Pose& pose) {
  pose.positions.push_back(object.position());
  pose.rotations.push_back(object.rotation());
  for (std::size_t i = 0; i < object.childCount(); ++i) collect(*object.child(i), pose);
}

// Level6 downtown: `unseenFrames` frames with limbs posed only within
// `poseDistance` of a camera, then one frame with every figure in view.
struct DowntownRun {
  Pose beforeSeen;  // after the unseen frames
  Pose seen;        // after the frame in view
  std::size_t sleepingBefore = 0, sleepingAfter = 0;  // animators left alone
};

DowntownRun runDowntown(float poseDistance, int unseenFrames) {
  Store store;
  Engine engine({BUSLINE_ASSET_DIR, &store, true});
  installModules(engine, {});
  engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
  engine.scenes().loadNow("Level6");
  ViewRange& view = engine.subsystem<AnimatorSystem>()->view();
  view.setPoseDistance(poseDistance);
  for (int i = 0; i < unseenFrames; ++i) engine.runFrame(kFrame);
  DowntownRun run;
  const GameObject* people = engine.scene().findPath("CityRoot/Pedestrians");
  EXPECT_NE(people, nullptr);
  if (!people) return run;
  collect(*people, run.beforeSeen);
  run.sleepingBefore = engine.subsystem<AnimatorSystem>()->sleeping();
  view.setPoseDistance(kEverywhere);
  engine.runFrame(kFrame);
  collect(*people, run.seen);
  run.sleepingAfter = engine.subsystem<AnimatorSystem>()->sleeping();
  return run;
}

// Objects placed apart by more than the rounding of a clock added up frame by
// frame (a sleeping animator's clock catches up in one step): a millimetre,
// or a few hundredths of a degree.
std::size_t differences(const Pose& a, const Pose& b) {
  std::size_t differ = 0;
  for (std::size_t i = 0; i < a.positions.size() && i < b.positions.size(); ++i) {
    const bool moved = glm::length(a.positions[i] - b.positions[i]) > 1e-3f;
    const bool turned = std::abs(glm::dot(a.rotations[i], b.rotations[i])) < 1.0f - 1e-7f;
    if (moved || turned) ++differ;
  }
  return differ;
}

TEST(WalkersOutOfView, ComeBackIntoViewInThePoseTheyWouldHaveHad) {
  setupLog({spdlog::level::warn, std::nullopt});
  constexpr int kUnseenFrames = 20 * 60;  // long enough for every walker to turn at least once
  const DowntownRun always = runDowntown(kEverywhere, kUnseenFrames);
  ASSERT_GT(always.seen.positions.size(), 200u) << "downtown's walkers and their limbs";
  const struct {
    float poseDistance;  // metres
    bool someUnposed;    // whether some walkers were left unposed before the seen frame
  } cases[] = {{0.0f, true}, {40.0f, true}, {ViewRange::kPoseDistance, true}, {kEverywhere, false}};
  for (const auto& c : cases) {
    const DowntownRun run = runDowntown(c.poseDistance, kUnseenFrames);
    ASSERT_EQ(run.seen.positions.size(), always.seen.positions.size());
    EXPECT_EQ(differences(run.beforeSeen, always.beforeSeen) > 0, c.someUnposed)
        << c.poseDistance << " m: out of view, walkers are left where they were seen last";
    EXPECT_EQ(run.sleepingBefore > run.sleepingAfter, c.someUnposed)
        << c.poseDistance << " m: the walkers out of view sleep, and wake when they come into view";
    EXPECT_EQ(differences(run.seen, always.seen), 0u)
        << c.poseDistance << " m: in view again, every walker and limb is where it would have been";
  }
}

}  // namespace
}  // namespace busline::test
