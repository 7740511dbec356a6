#pragma once
// Vector maths for the game: glm types under the game's own names, and the
// conversions between Euler angles and rotations in the game's axes.
//
// Axes: x right, y up, z forward; angles in degrees. A positive turn about y
// turns forward (+z) towards right (+x). Euler angles apply z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace busline {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Colours are linear RGBA in 0..1.
using Color = glm::vec4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

// Rotation from Euler angles in degrees (applied z, then x, then y).
Quat quatFromEuler(Vec3 eulerDegrees);

// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 eulerFromQuat(Quat q);

// Rotation of `degrees` about `axis` (any length but zero).
Quat angleAxis(float degrees, Vec3 axis);

// Unsigned angle in degrees (0..180) between two vectors.
float angleBetween(Vec2 a, Vec2 b);

// Round halves to even, as the game's countdown text does.
int roundHalfToEven(float value);

}  // namespace busline
