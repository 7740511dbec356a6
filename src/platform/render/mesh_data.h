#pragma once
// Triangle meshes on the CPU: the built-in shapes and meshes given as data.
//
// Axes are the game's: x right, y up, z forward (left-handed). Every triangle
// (a, b, c) is wound so that cross(b - a, c - a) points out of the surface;
// the GL backend treats that winding as the front face.
//
// Built-in shapes fill a 1 m cube centred on the origin, so a renderer's
// "size" in metres is the scale to draw them with:
//   box      1 x 1 x 1
//   plane    1 x 1 at y = 0, facing up
//   sphere   diameter 1
//   cylinder diameter 1, height 1, axis along y
//   capsule  diameter 1, height `heightInDiameters` (hemispherical ends)
//   wedge    a ramp rising along +z: bottom at y = -0.5, the slope climbs
//            from the front bottom edge (z = -0.5) to the top back edge
//            (z = +0.5, y = +0.5)

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace busline::render {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t triangleCount() const { return indices.size() / 3; }
};

// A sphere that holds every vertex: used to cull instances outside a view.
struct BoundingSphere {
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

enum class MeshKind { Box, Plane, Sphere, Cylinder, Capsule, Wedge };

// "box", "plane", "sphere", "cylinder", "capsule", "wedge" (also "ramp").
// Returns false for any other name.
bool meshKindFromName(std::string_view name, MeshKind* kind);
std::string_view meshKindName(MeshKind kind);

MeshData makeBox();
MeshData makePlane();
MeshData makeSphere(int segments = 16, int rings = 12);  // 384 triangles: trees come by the hundred
MeshData makeCylinder(int segments = 24);
MeshData makeCapsule(float heightInDiameters = 2.0f, int segments = 24, int ringsPerCap = 8);
MeshData makeWedge();

// Fills in face normals (flat shading) for a mesh given as positions and
// indices only. Vertices shared between triangles are split. The indices
// must be in range (see meshDataProblem).
MeshData withFlatNormals(const MeshData& mesh);

BoundingSphere boundsOf(const MeshData& mesh);

// Checks data given from outside: index count a multiple of three, every
// index in range. Returns an empty string when fine, else what is wrong.
std::string meshDataProblem(const MeshData& mesh);

}  // namespace busline::render
