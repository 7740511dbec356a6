// The passers-by on the pavements: each strolls its strip to and fro, turning at
// its ends, and never leaves it however long the level runs.

#include <string>
#include <vector>

#include "city/pavement_walker.h"
#include "city_fixture.h"
#include "platform/anim/animator.h"

namespace busline::test {
namespace {

TEST(PavementWalkerRound, OutATurnBackATurn) {
  PavementWalker walker;
  walker.length = 13.0f;
  walker.speed = 1.3f;  // 10 s a leg, 0.8 s a turn: a round of 21.6 s
  struct Case {
    float seconds, along, facing;
    bool turning;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f, false},   {5.0f, 6.5f, 1.0f, false},   {10.4f, 13.0f, 1.0f, true},
      {10.8f, 13.0f, -1.0f, false}, {15.8f, 6.5f, -1.0f, false}, {21.2f, 0.0f, -1.0f, true},
      {21.6f, 0.0f, 1.0f, false},  {26.6f, 6.5f, 1.0f, false},  {-3.0f, 0.0f, 1.0f, false},
  };
  EXPECT_FLOAT_EQ(walker.roundSeconds(), 21.6f);
  for (const Case& c : cases) {
    const PavementWalker::Place place = walker.placeAt(c.seconds);
    EXPECT_NEAR(place.along, c.along, 1e-3f) << c.seconds << " s";
    EXPECT_EQ(place.facing, c.facing) << c.seconds << " s";
    EXPECT_EQ(place.turning, c.turning) << c.seconds << " s";
  }
}

// Downtown in level 6: every passer-by walks, and after two minutes each is still on the strip
// it started on (its line on the pavement, between its two ends), facing along it.
TEST_F(CityFixture, ThePassersByStrollTheirStripsAndStayOnThem) {
  load("Level6");
  GameObject& people = at("CityRoot/Pedestrians");
  ASSERT_GE(people.childCount(), 40u);
  struct Strip {
    GameObject* walker;
    Vec3 start, along;
    float length;
  };
  std::vector<Strip> strips;
  for (size_t i = 0; i < people.childCount(); ++i) {
    GameObject& person = *people.child(i);
    const auto& walk = *person.getComponent<PavementWalker>();
    strips.push_back({&person, walk.origin(), walk.outward(), walk.length});
  }
  runFrames(1);
  std::vector<Vec3> before;
  for (const Strip& s : strips) before.push_back(s.walker->position());
  float longestWalk = 0.0f;
  for (int step = 0; step < 120; ++step) {
    runSeconds(1.0f, kCoarseFrame);
    for (const Strip& s : strips) {
      const Vec3 offset = s.walker->position() - s.start;
      const float along = glm::dot(offset, s.along);
      const float aside = glm::length(offset - s.along * along);
      ASSERT_LT(aside, 0.01f) << s.walker->name() << " left its line";
      ASSERT_GE(along, -0.01f) << s.walker->name();
      ASSERT_LE(along, s.length + 0.01f) << s.walker->name();
      EXPECT_GT(std::abs(glm::dot(s.walker->forward(), s.along)), 0.99f) << s.walker->name();
    }
  }
  for (size_t i = 0; i < strips.size(); ++i)
    longestWalk = std::max(longestWalk, glm::length(strips[i].walker->position() - before[i]));
  EXPECT_GT(longestWalk, 5.0f) << "they walk";
  int striding = 0;
  for (const Strip& s : strips) striding += s.walker->getComponent<Animator>()->getFloat("speed") > 0.5f ? 1 : 0;
  EXPECT_GT(striding, static_cast<int>(strips.size()) / 2) << "most are mid-stride, not turning";
}

}  // namespace
}  // namespace busline::test
