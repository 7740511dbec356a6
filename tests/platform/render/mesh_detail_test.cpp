// Round built-in shapes far from the camera are drawn from coarser builds
// once the renderer is given a reach; boxes and near shapes stay as they are.
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/mesh_detail.h"
#include "platform/render/renderer.h"
#include "recording_backend.h"

namespace busline::render {
namespace {

// Scene triangles of one shape of `kind`, 2 m across, `distance` metres ahead
// of a 1280x720 camera with a 60 degree view, the sun off (no shadow pass).
std::int64_t trianglesOfOneShape(MeshKind kind, float distance, const DetailReach& reach) {
  std::vector<testing::RecordedCall> calls;
  Renderer renderer(std::make_unique<testing::RecordingBackend>(calls));
  renderer.setDetailReach(reach);
  renderer.beginFrame({1280, 720});
  renderer.setSun(DirectionalLight{}, false);
  renderer.addCamera(CameraView{});
  const BuiltinMesh shape = renderer.builtinMesh(kind, glm::vec3(2.0f));
  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, distance}), shape.scale);
  renderer.drawMesh(shape.mesh, Material{}, model);
  return renderer.endFrame().triangles - 1;  // less the sky
}

TEST(MeshDetail, FarRoundShapesTakeCoarserBuildsWithinTheirReach) {
  // A 1 m radius is about 620 / distance pixels: 16 px at 39 m, 6 px at 104 m.
  const DetailReach low{16.0f, 6.0f};
  struct Case {
    MeshKind kind;
    float distance;
    std::int64_t triangles;
  };
  const Case cases[] = {
      {MeshKind::Sphere, 10.0f, 16 * 12 * 2}, {MeshKind::Sphere, 60.0f, 8 * 6 * 2}, {MeshKind::Sphere, 300.0f, 6 * 4 * 2},
      {MeshKind::Cylinder, 10.0f, 24 * 4}, {MeshKind::Cylinder, 60.0f, 12 * 4}, {MeshKind::Cylinder, 300.0f, 6 * 4},
      {MeshKind::Box, 300.0f, 12},
  };
  for (const Case& c : cases)
    EXPECT_EQ(trianglesOfOneShape(c.kind, c.distance, low), c.triangles) << meshKindName(c.kind) << " at " << c.distance << " m";
  EXPECT_LT(trianglesOfOneShape(MeshKind::Capsule, 300.0f, low), trianglesOfOneShape(MeshKind::Capsule, 10.0f, low));
}

TEST(MeshDetail, WithoutAReachEveryShapeIsDrawnInFull) {
  EXPECT_EQ(trianglesOfOneShape(MeshKind::Sphere, 300.0f, DetailReach{}), 16 * 12 * 2);
  EXPECT_EQ(trianglesOfOneShape(MeshKind::Cylinder, 300.0f, DetailReach{}), 24 * 4);
}

// Scene and shadow draws of one box `size` metres across, `distance` metres
// ahead of a 1280x720 camera with a 60 degree view, in the sun.
FrameStats statsOfOneBox(float size, float distance, const DetailReach& reach) {
  std::vector<testing::RecordedCall> calls;
  Renderer renderer(std::make_unique<testing::RecordingBackend>(calls));
  renderer.setDetailReach(reach);
  renderer.beginFrame({1280, 720});
  renderer.setSun(DirectionalLight{});
  renderer.addCamera(CameraView{});
  const BuiltinMesh box = renderer.builtinMesh(MeshKind::Box, glm::vec3(size));
  renderer.drawMesh(box.mesh, Material{}, glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, distance}), box.scale));
  return renderer.endFrame();
}

TEST(MeshDetail, MeshesTooSmallOnScreenAreLeftOutOrCastNoShadowWithinTheirReach) {
  // A 1 m box has a radius of 0.87 m: about 540 / distance pixels.
  const DetailReach low{16.0f, 6.0f, 1.0f, 4.0f};
  struct Case {
    float size, distance;
    bool drawn, castsShadow;
  };
  const Case cases[] = {
      {1.0f, 10.0f, true, true},     // 54 px
      {1.0f, 80.0f, true, true},     // 6.7 px
      {0.2f, 40.0f, true, false},    // 2.7 px: seen, its shadow a speck
      {0.2f, 150.0f, false, false},  // 0.7 px
      {30.0f, 0.0f, true, true},     // around the camera
  };
  for (const Case& c : cases) {
    const FrameStats stats = statsOfOneBox(c.size, c.distance, low);
    EXPECT_EQ(stats.meshInstances, c.drawn ? 1 : 0) << c.size << " m at " << c.distance << " m";
    EXPECT_EQ(stats.shadowDrawCalls, c.castsShadow ? 1 : 0) << c.size << " m at " << c.distance << " m";
  }
  const FrameStats full = statsOfOneBox(0.2f, 150.0f, DetailReach{});
  EXPECT_EQ(full.meshInstances, 1) << "without a reach every mesh is drawn";
  EXPECT_EQ(statsOfOneBox(0.2f, 40.0f, DetailReach{}).shadowDrawCalls, 1) << "and casts";
}

TEST(MeshDetail, OrthographicViewsKeepOneScaleAtEveryDistance) {
  const glm::mat4 orthographic = glm::ortho(-50.0f, 50.0f, -50.0f, 50.0f, 0.1f, 100.0f);
  EXPECT_FLOAT_EQ(pixelsPerMetre(orthographic, 100.0f, 5.0f), pixelsPerMetre(orthographic, 100.0f, 80.0f));
  EXPECT_FLOAT_EQ(pixelsPerMetre(orthographic, 100.0f, 5.0f), 1.0f) << "100 pixels over 100 m";
  const glm::mat4 perspective = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f);
  EXPECT_FLOAT_EQ(pixelsPerMetre(perspective, 100.0f, 10.0f), 2.0f * pixelsPerMetre(perspective, 100.0f, 20.0f));
}

}  // namespace
}  // namespace busline::render
