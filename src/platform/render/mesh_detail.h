#pragma once
// How finely a round built-in shape (sphere, cylinder, capsule) is drawn.
// Trees, poles and people stand by the hundred along a street, most of them
// a few pixels across; on a software renderer each of their triangles costs
// the same set-up whatever its size. A shape that covers few pixels is drawn
// from a build with fewer facets, which looks the same at that size.

#include <array>

#include <glm/mat4x4.hpp>

namespace busline::render {

// Coarser builds in order: index 0 the full build, then fewer facets.
inline constexpr int kMeshDetails = 3;

// Below these radii on screen (in pixels, or shadow map texels) a shape takes
// its coarser builds; 0 keeps the full build at every size.
struct DetailReach {
  float coarseBelow = 0.0f;
  float coarsestBelow = 0.0f;
  // Any mesh this few pixels in radius on screen is left out: at that size,
  // without smoothing, it only speckles the picture. 0 keeps all.
  float hiddenBelow = 0.0f;
  // A mesh this few pixels in radius on the main camera's screen casts no
  // shadow: its shadow there would be a speck too. 0 keeps every caster.
  float castsShadowFrom = 0.0f;
};

// Whether a mesh `radius` metres round, `distance` metres from the eye, at
// `pixelsPerMetre` there, is at least `below` pixels in radius. A mesh around
// the eye is always big enough.
bool bigEnough(float radius, float distance, float pixelsPerMetre, float below);

// 0 (full) .. kMeshDetails - 1 for a shape `pixels` in radius.
int meshDetailFor(float pixels, const DetailReach& reach);

// Pixels (or texels) per metre of a sphere's radius `distance` metres from
// the eye, for a projection drawn into `height` pixels; orthographic
// projections keep one scale at every distance.
float pixelsPerMetre(const glm::mat4& projection, float height, float distance);

}  // namespace busline::render
