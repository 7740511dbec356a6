// The lamps that light a night frame: the nearest few, handing over smoothly.
#include <map>

#include <gtest/gtest.h>

#include "platform/render/lamp_choice.h"

namespace busline::render {
namespace {

// Street lights every 25 m down both sides of a street along z.
std::vector<Lamp> streetLights(int pairs) {
  std::vector<Lamp> lamps;
  for (int i = 0; i < pairs; ++i)
    for (float x : {-6.0f, 6.0f}) {
      Lamp lamp;
      lamp.position = {x, 6.0f, 25.0f * static_cast<float>(i)};
      lamps.push_back(lamp);
    }
  return lamps;
}

TEST(NearestLamps, TheBudgetsNearestAreChosenNearestFirst) {
  const std::vector<Lamp> lamps = streetLights(10);
  struct Case {
    int budget;
    std::size_t chosen;
  } cases[] = {{0, 0}, {4, 4}, {8, 8}, {20, 20}, {50, 20}};
  for (const Case& c : cases) {
    const std::vector<Lamp> chosen = nearestLamps(lamps, {0, 2, 100}, c.budget);
    ASSERT_EQ(chosen.size(), c.chosen) << "budget " << c.budget;
    for (std::size_t i = 1; i < chosen.size(); ++i)
      EXPECT_LE(std::abs(chosen[i - 1].position.z - 100.0f), std::abs(chosen[i].position.z - 100.0f));
  }
  const std::vector<Lamp> four = nearestLamps(lamps, {0, 2, 100}, 4);
  for (const Lamp& lamp : four) EXPECT_NEAR(lamp.position.z, 100.0f, 25.0f) << "the lamps round the camera";
  for (const Lamp& lamp : nearestLamps(lamps, {0, 2, 100}, 50)) EXPECT_EQ(lamp.intensity, 1.0f) << "room for all: none dims";
}

// Driving down the street 10 cm a frame, no lamp's light jumps: the one
// about to lose its place has faded out by the time it does.
TEST(NearestLamps, LampsHandOverWithoutAJumpWhileTheCameraDrives) {
  const std::vector<Lamp> lamps = streetLights(12);
  for (int budget : {4, 6, 8}) {
    std::map<std::pair<float, float>, float> before;
    float largestStep = 0.0f;
    int handOvers = 0;
    for (float z = 20.0f; z < 250.0f; z += 0.1f) {
      std::map<std::pair<float, float>, float> now;
      for (const Lamp& lamp : nearestLamps(lamps, {0.0f, 2.0f, z}, budget)) now[{lamp.position.x, lamp.position.z}] = lamp.intensity;
      if (!before.empty()) {
        for (const auto& [place, lit] : now) {
          largestStep = std::max(largestStep, std::abs(lit - (before.contains(place) ? before[place] : 0.0f)));
          handOvers += before.contains(place) ? 0 : 1;
        }
        for (const auto& [place, lit] : before)
          if (!now.contains(place)) largestStep = std::max(largestStep, lit);
      }
      before = now;
    }
    EXPECT_GT(handOvers, 6) << "budget " << budget << ": lamps came and went";
    EXPECT_LT(largestStep, 0.06f) << "budget " << budget;
  }
}

}  // namespace
}  // namespace busline::render
