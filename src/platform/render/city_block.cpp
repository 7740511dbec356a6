/*
 * Builds a fixed street scene from one shared box mesh and hands it to a renderer. makeCityBlock
 * fetches the mesh and texture ids, then stretches the box into place piece by piece;
 * submitCityBlock later passes the stored pieces on unchanged, so one build can serve many frames.
 * The ids come from the renderer given to makeCityBlock, so submit the block to that same
 * renderer.
 */
#include "platform/render/city_block.h"

#include <glm/gtc/matrix_transform.hpp>

namespace busline::render {
namespace {

// The product is translate * rotate * scale, so a vertex is scaled first, then turned about y,
// then moved. Size is therefore measured along the box's own axes, before the yaw.
glm::mat4 boxAt(glm::vec3 centre, glm::vec3 size, float yawDegrees = 0.0f) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
  m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  return glm::scale(m, size);
}

// Repeatable pseudo-random 0..1 so the block is the same on every run.
float jitter(int i, int salt) {
  unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  // The remainder is 0..999, so the result runs from 0 to 0.999 in steps of a thousandth and never
  // reaches 1.
  return static_cast<float>(h % 1000u) / 1000.0f;
}

const glm::vec4 kFacades[] = {{0.95f, 0.85f, 0.7f, 1}, {0.8f, 0.55f, 0.45f, 1}, {0.7f, 0.75f, 0.8f, 1}, {0.9f, 0.9f, 0.85f, 1}};
const glm::vec4 kCars[] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.9f, 0.8f, 0.2f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.9f, 0.9f, 0.9f, 1}};

}  // namespace

// The block is a street running along z with a crossing street along x;
// buildings stand in rows behind the pavements on both sides.
CityBlock makeCityBlock(Renderer& renderer) {
  CityBlock block;
  const MeshId box = renderer.builtinMesh(MeshKind::Box, glm::vec3(1.0f)).mesh;
  auto add = [&](glm::mat4 model, glm::vec4 colour, const char* textureName, float tiling) {
    BlockPiece piece;
    piece.mesh = box;
    piece.material.colour = colour;
    piece.material.texture = textureName ? renderer.texture(textureName) : 0;
    piece.material.tiling = tiling;
    piece.model = model;
    block.boxes.push_back(piece);
  };
  constexpr int kRows = 30;        // buildings per side of the street
  constexpr float kStep = 12.0f;   // metres between building centres
  for (int i = 0; i < kRows; ++i) {
    const float z = static_cast<float>(i) * kStep;
    for (int side = -1; side <= 1; side += 2) {
      // Numbers the buildings without repeats: row 3 gives 6 on the left and 7 on the right.
      const int n = i * 2 + (side > 0);
      const float height = 8.0f + 22.0f * jitter(n, 1);
      const glm::vec3 size{10.0f, height, 10.0f};
      // Half the height puts the base at y = 0. The street-side wall stands at x = 12, where the
      // pavement ends.
      const glm::vec3 centre{static_cast<float>(side) * 17.0f, height * 0.5f, z};
      add(boxAt(centre, size), kFacades[n % 4], "windows", 4.0f);                                    // building
      add(boxAt(centre + glm::vec3(0, height * 0.5f + 0.4f, 0), {10.4f, 0.8f, 10.4f}), {0.35f, 0.33f, 0.32f, 1}, nullptr, 0.0f);  // roof
    }
    // Road, then pavement and kerb on each side, every other step.
    if (i % 3 == 0) add(boxAt({0, 0.02f, z + kStep}, {14.0f, 0.04f, kStep * 3.0f}), glm::vec4(1), "road", 14.0f);
  }
  // Twenty slabs of 18 m laid end to end match the 30 rows of 12 m: both make 360 m.
  for (int i = 0; i < 20; ++i) {
    const float z = static_cast<float>(i) * kStep * 1.5f;
    for (int side = -1; side <= 1; side += 2) {
      add(boxAt({static_cast<float>(side) * 9.5f, 0.1f, z}, {5.0f, 0.2f, kStep * 1.5f}), glm::vec4(1), "pavement", 2.0f);
      add(boxAt({static_cast<float>(side) * 7.1f, 0.12f, z}, {0.3f, 0.24f, kStep * 1.5f}), glm::vec4(1), "kerb", 1.0f);
    }
  }
  // Parked cars: a body and a cabin each, until the block holds 300 boxes.
  for (int i = 0; static_cast<int>(block.boxes.size()) + 2 <= kCityBlockBoxes; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const glm::vec3 at{side * 5.6f, 0.0f, 6.0f + static_cast<float>(i) * 9.0f};
    const glm::vec4 colour = kCars[i % 5];
    add(boxAt(at + glm::vec3(0, 0.55f, 0), {1.8f, 0.7f, 4.2f}, 2.0f * side), colour, nullptr, 0.0f);
    // Scaling by 0.8 darkens the cabin but also takes alpha to 0.8; the added 0.2 brings it back
    // to 1.
    add(boxAt(at + glm::vec3(0, 1.15f, -0.2f), {1.6f, 0.55f, 2.2f}, 2.0f * side), colour * 0.8f + glm::vec4(0, 0, 0, 0.2f), nullptr, 0.0f);
  }

  block.ground.mesh = renderer.builtinMesh(MeshKind::Plane, glm::vec3(1.0f)).mesh;
  block.ground.material.texture = renderer.texture("grass");
  block.ground.material.tiling = 8.0f;
  block.ground.model = boxAt({0, 0, 150}, {600.0f, 1.0f, 600.0f});

  block.camera.world = glm::rotate(glm::translate(glm::mat4(1.0f), {2.0f, 4.0f, -20.0f}), glm::radians(8.0f), glm::vec3(1, 0, 0));
  block.camera.fieldOfView = 60.0f;
  block.camera.farPlane = 600.0f;
  block.environment.fogStart = 80.0f;
  block.environment.fogEnd = 420.0f;
  return block;
}

void submitCityBlock(Renderer& renderer, const CityBlock& block) {
  renderer.setEnvironment(block.environment);
  renderer.setSun(block.sun);
  renderer.addCamera(block.camera);
  renderer.drawMesh(block.ground.mesh, block.ground.material, block.ground.model);
  for (const BlockPiece& piece : block.boxes) renderer.drawMesh(piece.mesh, piece.material, piece.model);
}

}  // namespace busline::render
