#pragma once
// A mesh with its material and place, as a frame keeps it: its world bounds
// are worked out once, so a caller whose mesh did not change or move hands
// the same one over frame after frame (Renderer::prepareMesh, drawPrepared).

#include <glm/vec3.hpp>

#include "platform/render/gpu_backend.h"
#include "platform/render/render_types.h"

namespace busline::render {

// What culling reads comes first, so a pass over many of them reads little.
struct PreparedMesh {
  glm::vec3 centre{0.0f};  // world bounding sphere
  float radius = 0.0f;
  MeshId mesh = 0;  // 0: nothing to draw
  MeshId shown = 0;  // the build of `mesh` the current pass draws (coarser far away)
  TextureId texture = 0;
  bool transparent = false;
  bool castsShadow = true;
  int layer = 0;
  MeshInstance instance;
  glm::vec3 boxMin{0.0f}, boxMax{0.0f};  // the mesh's own box
};

}  // namespace busline::render
