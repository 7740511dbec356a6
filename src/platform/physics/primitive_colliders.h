#pragma once
// Box, sphere and capsule colliders. Sizes are in metres before the object's
// scale.

#include "platform/physics/collider.h"

namespace busline {

// Fields: size (edge lengths, 1 x 1 x 1 unless set).
class BoxCollider : public Collider {
 public:
  static void describe(ClassBuilder<BoxCollider>& c);
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);

 protected:
  std::optional<physics::Shape> shape(Vec3 scale) const override;

 private:
  Vec3 size_{1.0f};
};

// Fields: radius (0.5 unless set), scaled by the largest of the object's scales.
class SphereCollider : public Collider {
 public:
  static void describe(ClassBuilder<SphereCollider>& c);
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  std::optional<physics::Shape> shape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// Fields: radius (0.5), height (2, tip to tip) and direction ("X", "Y" or "Z",
// the axis it lies along; "Y" unless set).
class CapsuleCollider : public Collider {
 public:
  static void describe(ClassBuilder<CapsuleCollider>& c);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  CapsuleDirection direction() const { return direction_; }
  void setDirection(CapsuleDirection direction);

 protected:
  std::optional<physics::Shape> shape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace busline
