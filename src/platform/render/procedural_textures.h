#pragma once
// Pictures drawn in code, so that the city needs no art files for its
// surfaces. Each is tinted by its material's colour, so most are light.
//
// Mapping: with a material tiling of T metres, one picture covers T x T
// metres of a surface. On a road laid along its local z axis, u runs across
// the road and v along it.
//
//   road          asphalt, white edge lines, a dashed centre line
//   windows       one wall bay with a window (tiles to a facade)
//   pavement      square slabs with joints
//   kerb          kerb stones with joints
//   kerb-striped  red and white stunt kerb
//   grass         mottled grass
//   white         plain white (untextured materials draw with it)
//   soft-dot      round sprite fading to the edge (particles)
//   glow          bright centre with a wide halo (lens flares)
//   ring          an anti-aliased ring (filled rings in the UI)
//   circle        an anti-aliased disc

#include <span>
#include <string_view>

#include "platform/render/image.h"

namespace busline::render {

// The names above, in that order.
std::span<const std::string_view> builtinTextureNames();

// Draws the named picture; an empty image for an unknown name.
Image makeBuiltinTexture(std::string_view name);

}  // namespace busline::render
