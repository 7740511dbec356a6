/*
 * Turns the size fields of three collider components into the shapes the physics world takes. Each
 * setter stores a non-negative size or a direction and then calls shapeChanged(), while shape()
 * computes world sizes from the fields and the given scale, so the fields themselves stay
 * unscaled.
 */
#include "platform/physics/primitive_colliders.h"

#include <algorithm>

namespace busline {

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
  c.property<Vec3>("size", &BoxCollider::size, &BoxCollider::setSize);
}

void BoxCollider::setSize(Vec3 size) {
  size_ = glm::abs(size);
  shapeChanged();
}

std::optional<physics::Shape> BoxCollider::shape(Vec3 scale) const {
  // The world wants half extents: size (2, 1, 4) at scale (1, 1, 0.5) gives (1, 0.5, 1).
  return physics::BoxShape{0.5f * size_ * scale};
}

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) {
  c.property<float>("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void SphereCollider::setRadius(float radius) {
  radius_ = std::abs(radius);
  shapeChanged();
}

std::optional<physics::Shape> SphereCollider::shape(Vec3 scale) const {
  return physics::SphereShape{radius_ * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::describe(ClassBuilder<CapsuleCollider>& c) {
  c.property<float>("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
      .property<float>("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
  c.enumField("direction", &CapsuleCollider::direction_, {{"X", 0}, {"Y", 1}, {"Z", 2}});
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = std::abs(radius);
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = std::abs(height);
  shapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
  direction_ = direction;
  shapeChanged();
}

std::optional<physics::Shape> CapsuleCollider::shape(Vec3 scale) const {
  const int axis = static_cast<int>(direction_);
  float across = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, scale[i]);
  }
  // The radius follows the larger scale across the axis, the height the scale along it. With
  // radius 0.5, height 2 and direction Y, scale (3, 1, 1) gives radius 1.5, and the height is
  // raised from 2 to 3.
  const float radius = radius_ * across;
  // A capsule is never shorter than its two half balls.
  return physics::CapsuleShape{radius, std::max(height_ * scale[axis], 2.0f * radius), axis};
}

}  // namespace busline
