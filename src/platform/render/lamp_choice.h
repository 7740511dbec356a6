#pragma once
// Which lamps light a frame: the shader takes a few, so the ones nearest the
// camera are chosen. A lamp fades out as it nears the edge of the chosen few
// (and in as it comes within it), so that a lamp handing its place to
// another while the camera drives past dims away instead of going off at once.

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/render_types.h"

namespace busline::render {

// Metres over which a lamp fades in or out at the edge of the chosen few.
inline constexpr float kLampHandOver = 5.0f;

// At most `budget` lamps nearest `eye`, nearest first, each intensity scaled
// by its fade.
std::vector<Lamp> nearestLamps(std::span<const Lamp> lamps, const glm::vec3& eye, int budget);

}  // namespace busline::render
