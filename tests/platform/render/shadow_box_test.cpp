// The sun's shadow box keeps shadow edges still: its size never changes and it
// moves in whole texels, so a fixed point of the world keeps its place within
// its shadow-map texel however the camera drives and turns.
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/shadow_box.h"

namespace busline::render {
namespace {

constexpr int kMapSize = 1024;

// Where a world point falls on the shadow map, in texels from its corner.
glm::vec2 texelOf(const glm::mat4& box, glm::vec3 world) {
  const glm::vec4 clip = box * glm::vec4(world, 1.0f);
  return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * static_cast<float>(kMapSize);
}

float fraction(float v) { return v - std::floor(v); }

// Distance round the unit circle of fractions, so 0.99 and 0.01 are close.
float fractionGap(float a, float b) {
  const float d = std::fabs(fraction(a) - fraction(b));
  return std::min(d, 1.0f - d);
}

TEST(SunShadowBox, AFixedPointKeepsItsPlaceInItsTexelWhileTheCameraDrivesAndTurns) {
  DirectionalLight sun;  // the default slanted sun, 90 m of shadows
  const glm::vec3 kerbstone{12.3f, 0.2f, 40.7f};
  const glm::vec2 first = texelOf(sunShadowBox(sun, {0, 3, 0}, {0, -0.2f, 1}, kMapSize), kerbstone);
  float largestGap = 0.0f;
  float largestMove = 0.0f;
  // Driving a curve at town speed, a frame at a time: steps well under a texel (about 10 cm).
  for (int frame = 1; frame <= 240; ++frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    const glm::vec3 eye{3.0f * t * t, 3.0f, 11.0f * t};
    const glm::vec3 forward{std::sin(0.3f * t), -0.2f, std::cos(0.3f * t)};
    const glm::vec2 now = texelOf(sunShadowBox(sun, eye, forward, kMapSize), kerbstone);
    largestGap = std::max({largestGap, fractionGap(now.x, first.x), fractionGap(now.y, first.y)});
    largestMove = std::max(largestMove, glm::length(now - first));
  }
  EXPECT_GT(largestMove, 50.0f) << "the box follows the camera";
  EXPECT_LT(largestGap, 0.02f) << "but only ever by whole texels";
}

TEST(SunShadowBox, ItsSizeIsSetByTheShadowDistanceAlone) {
  DirectionalLight sun;
  const glm::vec3 eye{100, 5, -30};
  for (glm::vec3 forward : {glm::vec3(0, 0, 1), glm::vec3(1, -0.6f, 0), glm::vec3(-0.3f, -0.95f, -0.2f)}) {
    const glm::mat4 box = sunShadowBox(sun, eye, forward, kMapSize);
    // Two points a metre apart across the sun's rays stay the same number of texels apart.
    const glm::vec3 across = glm::normalize(glm::cross(sun.direction, glm::vec3(0, 1, 0)));
    const float texels = glm::length(texelOf(box, eye + across) - texelOf(box, eye));
    EXPECT_NEAR(texels, kMapSize / (2.0f * 0.6f * sun.shadowDistance), 0.01f);
  }
}

}  // namespace
}  // namespace busline::render
