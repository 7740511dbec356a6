#pragma once
// A sample city block of 300 boxes (buildings, roofs, roads, pavements,
// kerbs, parked cars) on a grass ground, with a street-level camera: the
// renderer's yardstick in benchmarks and tests, and a sandbox to look at.

#include <vector>

#include "platform/render/renderer.h"

namespace busline::render {

struct BlockPiece {
  MeshId mesh = 0;
  Material material;
  glm::mat4 model{1.0f};
};

struct CityBlock {
  std::vector<BlockPiece> boxes;   // 300
  BlockPiece ground;               // one plane under everything
  CameraView camera;
  Environment environment;
  DirectionalLight sun;
};

inline constexpr int kCityBlockBoxes = 300;

CityBlock makeCityBlock(Renderer& renderer);

// Adds the block's camera, light and every piece to the renderer's frame.
void submitCityBlock(Renderer& renderer, const CityBlock& block);

}  // namespace busline::render
