#pragma once
// Checks of the numbers a scene file or a caller hands the physics backend.

#include <cmath>

namespace busline::physics {

inline bool positive(float v) { return v > 0.0f && std::isfinite(v); }
inline bool nonNegative(float v) { return v >= 0.0f && std::isfinite(v); }

}  // namespace busline::physics
