/*
 * Feeds JSON text to parseSceneEnvironment and checks the environment and sun it returns together
 * with the problems it lists. Well-formed texts show which settings are read as given and which
 * are derived from others when left out, such as the fog's colour from the horizon's. Malformed
 * texts run through one table, where each must give a single problem naming the setting at fault.
 * Tests that look only at the values pass null for the problem list.
 */
#include <gtest/gtest.h>

#include "platform/render/scene_environment.h"

namespace busline::render {
namespace {

TEST(SceneEnvironment, EmptyTextGivesTheDefaults) {
  std::vector<std::string> problems;
  const SceneEnvironment e = parseSceneEnvironment("", &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(e.environment.skyColour, Environment{}.skyColour);
  EXPECT_TRUE(e.environment.fog);
}

TEST(SceneEnvironment, ReadsSkyFogAmbientAndSun) {
  std::vector<std::string> problems;
  const SceneEnvironment e = parseSceneEnvironment(R"({
      "sky": "#336699", "ambient": [0.1, 0.2, 0.3],
      "fog": {"start": 10, "end": 50}, "wet": 0.6,
      "sun": {"direction": [0, -1, 0], "intensity": 0.5, "shadows": false}})",
                                                   &problems);
  // The streamed message is evaluated only when the check fails, which is when the list has a
  // front() to read.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // Green is the middle pair of #336699: 0x66 is 102, and 102 / 255 = 0.4, so the channel is only
  // scaled, with no gamma conversion.
  EXPECT_NEAR(e.environment.skyColour.g, 0x66 / 255.0f, 1e-6f);
  EXPECT_GT(e.environment.horizonColour.r, e.environment.skyColour.r) << "the horizon defaults to a paler sky";
  EXPECT_EQ(e.environment.fogColour, e.environment.horizonColour) << "fog without a colour takes the horizon's";
  EXPECT_EQ(e.environment.fogStart, 10.0f);
  EXPECT_EQ(e.environment.fogEnd, 50.0f);
  EXPECT_EQ(e.environment.wetness, 0.6f);
  // Three numbers are enough for a colour; alpha becomes 1.
  EXPECT_EQ(e.environment.ambientColour, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(e.sun.direction, glm::vec3(0, -1, 0));
  EXPECT_EQ(e.sun.intensity, 0.5f);
  EXPECT_FALSE(e.sun.shadows);
}

TEST(SceneEnvironment, AGivenHorizonAndFogColourWin) {
  const SceneEnvironment e =
      parseSceneEnvironment(R"({"sky": [0, 0, 1], "horizon": [1, 0, 0], "fog": {"color": [0, 1, 0]}})", nullptr);
  EXPECT_EQ(e.environment.horizonColour, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(e.environment.fogColour, glm::vec4(0, 1, 0, 1));
}

TEST(SceneEnvironment, FogCanBeSwitchedOff) {
  EXPECT_FALSE(parseSceneEnvironment(R"({"fog": false})", nullptr).environment.fog);
}

TEST(SceneEnvironment, NightIsSaidOutrightAndDayIsTheDefault) {
  EXPECT_TRUE(parseSceneEnvironment(R"({"night": true})", nullptr).environment.night);
  EXPECT_FALSE(parseSceneEnvironment(R"({"sky": [0.02, 0.03, 0.08]})", nullptr).environment.night) << "a dark sky alone is not night";
}

TEST(SceneEnvironment, MalformedKeysAreNamedAndKeepTheirDefaults) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // Each row holds exactly one mistake, because the loop expects exactly one problem.
  const Case cases[] = {
      {R"({"sky": [1, 2]})", "environment.sky must be a colour"},
      {R"({"sky": "blue"})", "environment.sky must be a colour"},
      {R"({"fog": {"start": "near"}})", "environment.fog.start must be a number"},
      {R"({"fog": {"start": 50, "end": 10}})", "environment.fog.end must be farther"},
      {R"({"sun": {"direction": [0, 1]}})", "environment.sun.direction must be [x, y, z]"},
      {R"({"wet": 1.5})", "environment.wet must be a number from 0 to 1"},
      {R"({"skyColour": [0, 0, 0]})", "environment.skyColour is not an environment setting"},
      {R"({"night": "yes"})", "environment.night must be true or false"},
      {R"([1, 2])", "must be an object"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    const SceneEnvironment e = parseSceneEnvironment(c.json, &problems);
    // An ASSERT, since the next line reads problems[0]; a failure here ends the test, leaving
    // later rows unchecked.
    ASSERT_EQ(problems.size(), 1u) << c.json;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    // For the two sky rows this shows a bad colour is dropped whole: [1, 2] does not leave 1 and 2
    // in red and green.
    EXPECT_EQ(e.environment.skyColour, Environment{}.skyColour) << c.json;
  }
}

}  // namespace
}  // namespace busline::render
