#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/camera_math.h"

namespace busline::render {
namespace {

// A positive turn about y turns forward (+z) towards right (+x), as the
// game's axes say; glm's rotate about +y does exactly that.
glm::mat4 cameraAt(glm::vec3 eye, float yawDegrees) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), eye), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

glm::vec3 ndcSeenBy(const glm::mat4& cameraWorld, glm::vec3 point, bool* inFront = nullptr) {
  const glm::mat4 vp = perspectiveProjection(60.0f, 16.0f / 9.0f, 0.3f, 500.0f) * viewFromCameraWorld(cameraWorld);
  return projectToNdc(vp, point, inFront);
}

TEST(CameraAxes, LookingAlongForwardRightIsPlusXAndUpIsPlusY) {
  const glm::mat4 camera = cameraAt({0, 0, 0}, 0.0f);
  bool inFront = false;
  const glm::vec3 right = ndcSeenBy(camera, {2, 0, 10}, &inFront);
  EXPECT_TRUE(inFront);
  EXPECT_GT(right.x, 0.0f);
  EXPECT_NEAR(right.y, 0.0f, 1e-5f);
  EXPECT_GT(ndcSeenBy(camera, {0, 2, 10}).y, 0.0f);
  EXPECT_LT(ndcSeenBy(camera, {-2, 0, 10}).x, 0.0f);
}

TEST(CameraAxes, DepthGrowsWithDistanceAndBehindIsFlagged) {
  const glm::mat4 camera = cameraAt({0, 0, 0}, 0.0f);
  EXPECT_LT(ndcSeenBy(camera, {0, 0, 5}).z, ndcSeenBy(camera, {0, 0, 50}).z);
  bool inFront = true;
  ndcSeenBy(camera, {0, 0, -5}, &inFront);
  EXPECT_FALSE(inFront);
}

TEST(CameraAxes, TurnedRightTheCameraLooksAlongPlusX) {
  // Turned +90° about y the camera faces +x and its right hand points to -z.
  const glm::mat4 camera = cameraAt({0, 0, 0}, 90.0f);
  bool inFront = false;
  const glm::vec3 ahead = ndcSeenBy(camera, {10, 0, 0}, &inFront);
  EXPECT_TRUE(inFront);
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
  EXPECT_GT(ndcSeenBy(camera, {10, 0, -2}).x, 0.0f);
}

TEST(CameraAxes, ScaleInTheCameraTransformIsIgnored) {
  const glm::mat4 scaled = glm::scale(cameraAt({1, 2, 3}, 30.0f), glm::vec3(2.0f, 3.0f, 0.5f));
  const glm::mat4 plain = cameraAt({1, 2, 3}, 30.0f);
  const glm::vec3 p{4, 1, 9};
  const glm::vec3 a = ndcSeenBy(scaled, p), b = ndcSeenBy(plain, p);
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
}

TEST(CameraAxes, LookAlongMatchesTheCameraTransform) {
  const glm::mat4 byLook = lookAlong({0, 5, 0}, {1, 0, 0}, {0, 1, 0});
  const glm::mat4 byTurn = viewFromCameraWorld(cameraAt({0, 5, 0}, 90.0f));
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(byLook[c][r], byTurn[c][r], 1e-5f);
}

TEST(Frustum, KeepsSpheresInViewAndDropsOnesOutside) {
  const glm::mat4 vp = perspectiveProjection(60.0f, 1.0f, 0.3f, 100.0f) * viewFromCameraWorld(cameraAt({0, 0, 0}, 0.0f));
  const Frustum f = frustumOf(vp);
  struct Case {
    glm::vec3 centre;
    float radius;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0, 10}, 1.0f, true},     // ahead
      {{0, 0, -10}, 1.0f, false},   // behind
      {{0, 0, -0.5f}, 1.0f, true},  // straddles the near plane
      {{40, 0, 10}, 1.0f, false},   // far to the right
      {{0, 0, 150}, 1.0f, false},   // past the far plane
      {{0, 0, 150}, 60.0f, true},   // big enough to reach back in
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.containsSphere(c.centre, c.radius), c.inside) << c.centre.x << "," << c.centre.y << "," << c.centre.z;
}

}  // namespace
}  // namespace busline::render
