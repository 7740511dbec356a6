#pragma once
// The box the sun's shadow map covers: a fixed size set by the sun's shadow
// distance, centred ahead of the camera and moved only in whole shadow-map
// texels, so that the edges of shadows stay put while the camera moves or
// turns instead of crawling a texel this way and that every frame.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/render_types.h"

namespace busline::render {

// World to the shadow map's clip space (-1..1 on every axis) for a camera at
// `eye` looking along `forward`; `shadowMapSize` texels along each side.
glm::mat4 sunShadowBox(const DirectionalLight& sun, const glm::vec3& eye, const glm::vec3& forward, int shadowMapSize);

}  // namespace busline::render
