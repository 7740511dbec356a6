#pragma once
// Triangle meshes for static ground and ramps, built from a size.

#include "platform/physics/physics_types.h"

namespace busline::physics {

// A ramp `size.x` wide and `size.z` long that rises by `size.y` from -z to
// +z, centred on the origin like the renderer's "wedge" of the same size
// (bottom at -size.y / 2): the slope, the back wall, the floor and both sides.
MeshShape wedgeMesh(glm::vec3 size);

// A flat ground `size.x` by `size.z` on y = 0, centred (size.y is unused).
MeshShape planeMesh(glm::vec3 size);

}  // namespace busline::physics
