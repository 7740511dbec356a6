#pragma once
// MeshCollider: triangles for static ground and ramps (or on a kinematic
// body; never on a dynamic one).
//
// Fields: shape ("Wedge": a ramp rising towards +z, centred like the
// renderer's wedge of the same size; "Plane": flat ground on y = 0; "Custom":
// the vertices and triangles given), size (m, for Wedge and Plane: width,
// height, length), vertices (list of points, m) and triangles (list of vertex
// indices, three per triangle) for Custom. All before the object's scale.

#include <vector>

#include "platform/physics/collider.h"

namespace busline {

enum class MeshColliderShape { Custom = 0, Wedge = 1, Plane = 2 };

class MeshCollider : public Collider {
 public:
  static void describe(ClassBuilder<MeshCollider>& c);

  MeshColliderShape meshShape() const { return shape_; }
  void setMeshShape(MeshColliderShape shape);
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  void setVertices(std::vector<Vec3> vertices);
  const std::vector<int>& triangles() const { return triangles_; }
  void setTriangles(std::vector<int> triangles);

 protected:
  std::optional<physics::Shape> shape(Vec3 scale) const override;

 private:
  MeshColliderShape shape_ = MeshColliderShape::Wedge;
  Vec3 size_{4.0f, 1.0f, 8.0f};
  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace busline
