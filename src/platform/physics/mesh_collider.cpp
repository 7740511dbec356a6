/*
 * Builds the triangle mesh for a collider from a ready-made wedge or plane, or from given vertices
 * and indices. Each setter stores its value and calls shapeChanged, while shape() makes a fresh
 * mesh from the stored values when asked.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/physics/ramp_meshes.h"

namespace busline {

void MeshCollider::describe(ClassBuilder<MeshCollider>& c) {
  c.enumField("shape", &MeshCollider::shape_, {{"Custom", 0}, {"Wedge", 1}, {"Plane", 2}});
  c.property<Vec3>("size", &MeshCollider::size, &MeshCollider::setSize)
      .property<std::vector<Vec3>>("vertices", &MeshCollider::vertices, &MeshCollider::setVertices)
      .property<std::vector<int>>("triangles", &MeshCollider::triangles, &MeshCollider::setTriangles);
}

void MeshCollider::setMeshShape(MeshColliderShape shape) {
  shape_ = shape;
  shapeChanged();
}

void MeshCollider::setSize(Vec3 size) {
  // Only the lengths count: (-4, 1, 8) is stored as (4, 1, 8).
  size_ = glm::abs(size);
  shapeChanged();
}

void MeshCollider::setVertices(std::vector<Vec3> vertices) {
  vertices_ = std::move(vertices);
  shapeChanged();
}

void MeshCollider::setTriangles(std::vector<int> triangles) {
  triangles_ = std::move(triangles);
  shapeChanged();
}

std::optional<physics::Shape> MeshCollider::shape(Vec3 scale) const {
  physics::MeshShape mesh;
  switch (shape_) {
    case MeshColliderShape::Wedge: mesh = physics::wedgeMesh(size_); break;
    case MeshColliderShape::Plane: mesh = physics::planeMesh(size_); break;
    case MeshColliderShape::Custom:
      mesh.vertices.assign(vertices_.begin(), vertices_.end());
      // Negative indices become the largest value, past the end of the vertex list. They are
      // passed on rather than dropped, so the groups of three stay aligned.
      for (int i : triangles_) mesh.indices.push_back(i < 0 ? UINT32_MAX : static_cast<std::uint32_t>(i));
      break;
  }
  for (glm::vec3& v : mesh.vertices) v *= scale;
  return mesh;
}

}  // namespace busline
