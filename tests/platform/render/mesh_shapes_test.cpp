/*
 * Checks the built-in mesh shapes and the helpers around mesh data: validation, flat normals and
 * shape names. One parameterised test runs the same geometric checks on each shape, making sure
 * the indices are usable before following them into the vertices. The remaining tests work on the
 * wedge alone, or on small hand-written meshes and names.
 */
#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/render/mesh_data.h"

namespace busline::render {
namespace {

// One row of the shape table. A std::function lets plain makers and lambdas that supply arguments,
// such as the capsule's 3.0f, share one type.
struct ShapeCase {
  const char* name;
  std::function<MeshData()> make;
};

class BuiltinShapes : public ::testing::TestWithParam<ShapeCase> {};

// The GL backend culls by winding: a triangle wound against its normals
// would vanish from the outside, so every shape is checked here.
TEST_P(BuiltinShapes, TrianglesFaceOutwardsAndFitTheUnitCube) {
  const MeshData mesh = GetParam().make();
  // Stops the test on unusable data, since a bad index would make the loop below read past the
  // vertex array.
  ASSERT_EQ(meshDataProblem(mesh), "");
  int faced = 0;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[t]];
    const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
    // The cross product points to the side the winding faces. Only the sign of its dot product
    // with the normals matters, so neither the sum nor the face needs normalising.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle with almost no area has no reliable direction, and its dot product near zero
    // would fail the check below.
    if (glm::length(face) < 1e-7f) continue;  // pole slivers
    EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
    ++faced;
  }
  // Without this, a mesh made only of skipped slivers would pass.
  EXPECT_GT(faced, 0);
  for (const Vertex& v : mesh.vertices) {
    // The unit cube is centred on the origin and runs from -0.5 to 0.5; the extra 0.0001 allows
    // for rounding.
    EXPECT_LE(std::abs(v.position.x), 0.5001f);
    EXPECT_LE(std::abs(v.position.y), 0.5001f);
    EXPECT_LE(std::abs(v.position.z), 0.5001f);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
}

// The last argument turns each row's name into the test's name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, BuiltinShapes,
                         ::testing::Values(ShapeCase{"box", makeBox}, ShapeCase{"plane", makePlane},
                                           ShapeCase{"sphere", [] { return makeSphere(); }},
                                           ShapeCase{"cylinder", [] { return makeCylinder(); }},
                                           ShapeCase{"capsule", [] { return makeCapsule(3.0f); }},
                                           ShapeCase{"wedge", makeWedge}),
                         [](const auto& shape) { return std::string(shape.param.name); });

TEST(Wedge, SlopeClimbsTowardsForward) {
  const MeshData wedge = makeWedge();
  // The top of the ramp is the back edge (+z); the front edge lies on the ground.
  for (const Vertex& v : wedge.vertices)
    if (v.position.y > 0.49f) {
      EXPECT_GT(v.position.z, 0.49f);
    }
  bool slopeFacesForwardUp = false;
  // A 45 degree slope rising towards +z has the normal (0, 0.71, -0.71), which meets both bounds.
  // Upright faces fail the first and a face pointing straight up fails the second.
  for (const Vertex& v : wedge.vertices)
    if (v.normal.y > 0.5f && v.normal.z < -0.5f) slopeFacesForwardUp = true;
  EXPECT_TRUE(slopeFacesForwardUp) << "a bus driving along +z must meet the slope";
}

TEST(MeshData, ProblemsInGivenDataAreNamed) {
  struct Case {
    const char* what;
    MeshData mesh;
    const char* expected;
  };
  const Vertex v{};
  const Case cases[] = {
      {"no vertices", {{}, {0, 1, 2}}, "no vertices"},
      {"partial triangle", {{v, v, v}, {0, 1}}, "not a whole number of triangles"},
      {"index out of range", {{v, v, v}, {0, 1, 3}}, "index 3 is past the last of 3 vertices"},
      {"fine", {{v, v, v}, {0, 1, 2}}, ""},
  };
  for (const Case& c : cases) {
    const std::string problem = meshDataProblem(c.mesh);
    // Searching for an empty text succeeds in any message, so sound data needs an exact
    // comparison, while the other cases need only contain the expected words.
    if (std::string(c.expected).empty())
      EXPECT_EQ(problem, "") << c.what;
    else
      EXPECT_NE(problem.find(c.expected), std::string::npos) << c.what << ": " << problem;
  }
}

TEST(MeshData, FlatNormalsFollowTheWinding) {
  MeshData tri{{{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}}, {0, 1, 2}};
  const MeshData flat = withFlatNormals(tri);
  ASSERT_EQ(flat.vertices.size(), 3u);
  // cross((0,1,0), (1,0,0)) = (0,0,-1): this triangle faces back, towards -z.
  EXPECT_NEAR(flat.vertices[0].normal.z, -1.0f, 1e-6f);
}

TEST(MeshKindNames, RoundTripAndRampAlias) {
  for (MeshKind k : {MeshKind::Box, MeshKind::Plane, MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Capsule, MeshKind::Wedge}) {
    MeshKind back{};
    ASSERT_TRUE(meshKindFromName(meshKindName(k), &back));
    EXPECT_EQ(back, k);
  }
  // The alias works in one direction: it reads as Wedge, whose own name is covered by the round
  // trip above.
  MeshKind ramp{};
  EXPECT_TRUE(meshKindFromName("ramp", &ramp));
  EXPECT_EQ(ramp, MeshKind::Wedge);
  EXPECT_FALSE(meshKindFromName("teapot", &ramp));
}

}  // namespace
}  // namespace busline::render
