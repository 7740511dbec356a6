/*
 * Generates the built-in shapes, computes flat normals and bounds, and checks index data. The
 * shape makers append vertices and indices through the quad, triangle, grid and disc helpers, each
 * of which offsets its indices by the current vertex count so that parts can be combined in one
 * mesh. They finish with orientTriangles, which relies on the vertex normals already pointing
 * outward. Outside data takes another route: meshDataProblem has to accept it before
 * withFlatNormals, which indexes vertices without a range check.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/mesh_data.h"

namespace busline::render {
namespace {

using glm::vec2;
using glm::vec3;

// Appends a quad a-b-c-d given in outward-clockwise order (seen from outside
// the corners go a, b, c, d clockwise, matching the winding rule).
void addQuad(MeshData& m, vec3 a, vec3 b, vec3 c, vec3 d, vec3 normal) {
  // Indices count from the vertices already present: with 4 in the mesh, the quad adds 4, 5, 6 and
  // 4, 6, 7, sharing the diagonal a-c. Neighbouring quads share no vertices, which keeps edges
  // hard.
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({a, normal, {0.0f, 0.0f}});
  m.vertices.push_back({b, normal, {0.0f, 1.0f}});
  m.vertices.push_back({c, normal, {1.0f, 1.0f}});
  m.vertices.push_back({d, normal, {1.0f, 0.0f}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Takes its corners in the same clockwise order as addQuad, with one normal for the whole face.
void addTriangle(MeshData& m, vec3 a, vec3 b, vec3 c, vec3 normal) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({a, normal, {0.0f, 0.0f}});
  m.vertices.push_back({b, normal, {0.0f, 1.0f}});
  m.vertices.push_back({c, normal, {1.0f, 1.0f}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// Flips a triangle's winding if it disagrees with the vertex normals, so the
// generators can be written without tracking orientation by hand.
void orientTriangles(MeshData& m) {
  // Only the sign of the dot product matters, so neither vector is normalized. A triangle
  // collapsed to a line or point has a zero cross product and keeps its order.
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vertex& a = m.vertices[m.indices[t]];
    const Vertex& b = m.vertices[m.indices[t + 1]];
    const Vertex& c = m.vertices[m.indices[t + 2]];
    const vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    const vec3 normal = a.normal + b.normal + c.normal;
    if (glm::dot(face, normal) < 0.0f) std::swap(m.indices[t + 1], m.indices[t + 2]);
  }
}

// A grid of rows x columns quads over a surface given by a point function.
template <typename SurfacePoint>
void addGrid(MeshData& m, int columns, int rows, SurfacePoint point) {
  // `columns` and `rows` count quads, so there is one more vertex each way. On a closed surface
  // the first and last columns share positions but carry u = 0 and u = 1; merging them would run
  // the texture backwards across the last column.
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      const vec2 uv{static_cast<float>(c) / static_cast<float>(columns), static_cast<float>(r) / static_cast<float>(rows)};
      m.vertices.push_back(point(uv));
    }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r)
    for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(columns); ++c) {
      const std::uint32_t i = base + r * stride + c;
      // This order suits no particular surface: on the cylinder wall it faces inward and
      // orientTriangles swaps it. Callers therefore have to supply outward normals and run that
      // pass.
      m.indices.insert(m.indices.end(), {i, i + stride, i + stride + 1, i, i + stride + 1, i + 1});
    }
}

// Angle 0 lies on +z and a quarter turn on +x. The normal is passed in because walls and discs use
// the same ring positions with different normals.
Vertex ringPoint(float angle, float y, float ringRadius, vec3 normal, vec2 uv) {
  return {{std::sin(angle) * ringRadius, y, std::cos(angle) * ringRadius}, normal, uv};
}

// `facing` is +1 for a disc seen from above and -1 for one seen from below. Both get the same
// index order, which faces up, so the lower disc depends on orientTriangles to be turned over.
void addDisc(MeshData& m, float y, float radius, int segments, float facing) {
  const auto centre = static_cast<std::uint32_t>(m.vertices.size());
  const vec3 normal{0.0f, facing, 0.0f};
  m.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
  // The rim's first point is repeated at the end, so the last triangle needs no wrap-around index:
  // with 24 segments there are 25 rim vertices and one centre.
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    m.vertices.push_back(ringPoint(a, y, radius, normal, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}));
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
    m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

}  // namespace

// `kind` is written only on a match, so a caller's default survives an unknown name. Matching is
// exact and case-sensitive.
bool meshKindFromName(std::string_view name, MeshKind* kind) {
  static constexpr std::array<std::pair<std::string_view, MeshKind>, 7> kNames{{
      {"box", MeshKind::Box}, {"plane", MeshKind::Plane}, {"sphere", MeshKind::Sphere},
      {"cylinder", MeshKind::Cylinder}, {"capsule", MeshKind::Capsule}, {"wedge", MeshKind::Wedge},
      {"ramp", MeshKind::Wedge}}};
  for (const auto& [n, k] : kNames)
    if (n == name) {
      *kind = k;
      return true;
    }
  return false;
}

// "ramp" does not survive a round trip: it parses to Wedge, which is named "wedge" here.
std::string_view meshKindName(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box: return "box";
    case MeshKind::Plane: return "plane";
    case MeshKind::Sphere: return "sphere";
    case MeshKind::Cylinder: return "cylinder";
    case MeshKind::Capsule: return "capsule";
    case MeshKind::Wedge: return "wedge";
  }
  // Reached only by a value outside the enumerators, such as a bad cast.
  return "box";
}

MeshData makeBox() {
  MeshData m;
  const float h = 0.5f;
  // Each face: corners clockwise as seen from outside.
  addQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  addQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
  addQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
  addQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
  addQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  addQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
  orientTriangles(m);
  return m;
}

MeshData makePlane() {
  MeshData m;
  addQuad(m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
  orientTriangles(m);
  return m;
}

// The rows at the poles collapse to a point, so one triangle of each quad there has practically no
// area; the triangle count still includes them.
MeshData makeSphere(int segments, int rings) {
  MeshData m;
  addGrid(m, segments, rings, [](vec2 uv) {
    const float polar = glm::pi<float>() * uv.y;  // 0 at the bottom pole
    const float azimuth = glm::two_pi<float>() * uv.x;
    const vec3 n{std::sin(polar) * std::sin(azimuth), -std::cos(polar), std::sin(polar) * std::cos(azimuth)};
    return Vertex{n * 0.5f, n, uv};
  });
  orientTriangles(m);
  return m;
}

// Wall and discs have separate rim vertices, because the wall's normals point sideways and the
// discs' up or down; sharing them would smooth the edge.
MeshData makeCylinder(int segments) {
  MeshData m;
  addGrid(m, segments, 1, [](vec2 uv) {
    const float a = glm::two_pi<float>() * uv.x;
    return ringPoint(a, uv.y - 0.5f, 0.5f, {std::sin(a), 0.0f, std::cos(a)}, uv);
  });
  addDisc(m, 0.5f, 0.5f, segments, 1.0f);
  addDisc(m, -0.5f, 0.5f, segments, -1.0f);
  orientTriangles(m);
  return m;
}

MeshData makeCapsule(float heightInDiameters, int segments, int ringsPerCap) {
  MeshData m;
  // In a unit-tall box: radius r across (0.5 in x and z before scaling), the
  // caps squeezed by the height so that a uniform-looking capsule results
  // once drawn at size (d, d * heightInDiameters, d).
  const float height = std::max(1.0f, heightInDiameters);
  // At height 2 the caps take 0.25 each and `straight` is 0.25: the lower cap spans y -0.5 to
  // -0.25, the wall reaches 0.25, the upper cap 0.5. At height 1, the least allowed, the wall has
  // no height.
  const float capHeight = 0.5f / height;  // cap radius in y, in the unit box
  const float straight = 0.5f - capHeight;
  // The extra row is the straight wall. With 8 rings per cap, rows 8 and 9 both map to capRow 8,
  // the equator, once around each cap centre, and the quads between them join the caps.
  const int rows = 2 * ringsPerCap + 1;
  addGrid(m, segments, rows, [&](vec2 uv) {
    // Rounding recovers the whole row number from uv.y, which truncation could put one too low
    // after the float division.
    const int row = static_cast<int>(std::lround(uv.y * static_cast<float>(rows)));
    const bool upper = row > ringsPerCap;
    const int capRow = upper ? row - 1 : row;  // 0..2*ringsPerCap
    const float polar = glm::pi<float>() * static_cast<float>(capRow) / static_cast<float>(2 * ringsPerCap);
    const float azimuth = glm::two_pi<float>() * uv.x;
    const vec3 dir{std::sin(polar) * std::sin(azimuth), -std::cos(polar), std::sin(polar) * std::cos(azimuth)};
    const float centreY = upper ? straight : -straight;
    const vec3 p{dir.x * 0.5f, centreY + dir.y * capHeight, dir.z * 0.5f};
    // Normal of the squeezed unit surface: once drawn at its size the
    // renderer's normal transform turns it into the true capsule normal.
    return Vertex{p, glm::normalize(vec3{dir.x / 0.5f, dir.y / capHeight, dir.z / 0.5f}), uv};
  });
  orientTriangles(m);
  return m;
}

MeshData makeWedge() {
  MeshData m;
  const float h = 0.5f;
  // The slope rises 1 along z for every 1 up, so its normal leans equally up and towards -z.
  const vec3 slopeNormal = glm::normalize(vec3{0.0f, 1.0f, -1.0f});
  addQuad(m, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h}, slopeNormal);
  addQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
  addQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  addTriangle(m, {h, -h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  addTriangle(m, {-h, -h, h}, {-h, h, h}, {-h, -h, -h}, {-1, 0, 0});
  orientTriangles(m);
  return m;
}

// Positions and uvs are copied, and each triangle gets three vertices of its own, so 12 triangles
// give 36 vertices however many they shared. Leftover indices short of a triangle are dropped.
MeshData withFlatNormals(const MeshData& mesh) {
  MeshData out;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    Vertex a = mesh.vertices[mesh.indices[t]];
    Vertex b = mesh.vertices[mesh.indices[t + 1]];
    Vertex c = mesh.vertices[mesh.indices[t + 2]];
    const vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    const float length = glm::length(face);
    // A triangle without area has no direction; the upward fallback avoids dividing by zero and
    // spreading NaN into the normals.
    const vec3 n = length > 0.0f ? face / length : vec3{0.0f, 1.0f, 0.0f};
    a.normal = b.normal = c.normal = n;
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), {a, b, c});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
  }
  return out;
}

// The centre is the middle of the bounding box, but the radius is measured to the farthest vertex:
// for the unit sphere about 0.5, where the box's half diagonal would give 0.87. Unindexed vertices
// count too, and an empty mesh gives radius 0.
BoundingSphere boundsOf(const MeshData& mesh) {
  if (mesh.vertices.empty()) return {};
  vec3 lo = mesh.vertices.front().position, hi = lo;
  for (const Vertex& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  BoundingSphere s{(lo + hi) * 0.5f, 0.0f};
  for (const Vertex& v : mesh.vertices) s.radius = std::max(s.radius, glm::distance(s.centre, v.position));
  return s;
}

std::string meshDataProblem(const MeshData& mesh) {
  if (mesh.vertices.empty()) return "the mesh has no vertices";
  // Zero is a multiple of three, so an empty index list needs its own test.
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0)
    return "the mesh has " + std::to_string(mesh.indices.size()) + " indices, which is not a whole number of triangles";
  // With 4 vertices, index 3 passes and 4 is reported; the check stops at the first bad one.
  for (std::uint32_t i : mesh.indices)
    if (i >= mesh.vertices.size())
      return "index " + std::to_string(i) + " is past the last of " + std::to_string(mesh.vertices.size()) + " vertices";
  return {};
}

}  // namespace busline::render
