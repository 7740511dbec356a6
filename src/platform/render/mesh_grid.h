#pragma once
// Where the shown mesh renderers are, in square cells on the ground (x, z), so
// a frame draws from the cells near its cameras and a city ten times larger
// costs nothing more where it is out of sight. Renderers larger than a cell
// (the ground, long streets) are always looked at. Each layer has cells of its
// own, so a camera looks only at the layers it draws (the world's camera never
// walks a map's marks, nor the map's camera the city).
//
// The render system adds a renderer when it is enabled on a shown object,
// removes it when disabled or destroyed, and moves it when its object or a
// parent moved (Scene::movedObjects).
//
// A cell also keeps a box around what its renderers drew (their bounding
// spheres as the renderer has them), so a frame can pass over a cell that no
// camera and no shadow sees without looking at its renderers. A renderer that
// joins the cell or moves leaves the box unknown until the cell is next
// walked whole; one whose drawn bounds grew while it was drawn widens it.
// Changes of colour, picture or shadow casting made out of view show when the
// renderer is next in view; a change of size or mesh is seen once its old
// bounds come into view (the game sets those before a renderer is shown).

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math.h"

namespace busline {

class MeshRenderer;

namespace render {

// The renderers filed under one cell of one layer.
struct MeshCell {
  std::vector<MeshRenderer*> renderers;
  bool bounded = false;  // lo..hi holds what each of its renderers draws
  Vec3 lo{0.0f}, hi{0.0f};
};

class MeshGrid {
 public:
  static constexpr float kCellMetres = 128.0f;

  void add(MeshRenderer& renderer);
  void remove(MeshRenderer& renderer);
  // Files it again where its object now is.
  void place(MeshRenderer& renderer);
  void clear();
  std::size_t size() const { return count_; }

  using Cell = MeshCell;

  // Every cell of the layers in `layers` (one bit a layer) that lies within
  // `radius` metres of `centre` (on the ground), as visit(cell, layer); then
  // every large renderer as visitLarge(renderer); each once per call.
  template <class VisitCell, class VisitLarge>
  void forEachNear(Vec3 centre, float radius, std::uint32_t layers, VisitCell&& visit, VisitLarge&& visitLarge);

  // Widens the box of the renderer's cell to take in `lo`..`hi` (for a renderer
  // whose drawn bounds changed as it was drawn).
  void widen(const MeshRenderer& renderer, Vec3 lo, Vec3 hi);

 private:
  struct Spot {
    std::int64_t cell = 0;
    bool large = false;
  };
  static std::int64_t cellKey(int x, int z, int layer);
  static int layerOf(const MeshRenderer& renderer);
  static Spot spotOf(const MeshRenderer& renderer);
  std::vector<MeshRenderer*>& listOf(const Spot& spot);
  MeshCell* cellAt(const Spot& spot);
  void insert(MeshRenderer& renderer, const Spot& spot);
  void erase(MeshRenderer& renderer);

  std::unordered_map<std::int64_t, Cell> cells_;
  std::vector<MeshRenderer*> large_;
  std::size_t count_ = 0;
  std::uint32_t layersHeld_ = 0;  // every layer ever filed, one bit each
};

template <class VisitCell, class VisitLarge>
void MeshGrid::forEachNear(Vec3 centre, float radius, std::uint32_t layers, VisitCell&& visit, VisitLarge&& visitLarge) {
  // Cells whose square comes within the radius: a cell's far corner is up to
  // one diagonal away from the point the cell is keyed by. Ring by ring from
  // the centre out, so meshes come near to far and a software renderer's depth
  // test throws away more of what lies behind; the large ones last.
  const int reach = static_cast<int>(std::ceil(radius / kCellMetres)) + 1;
  const int cx = static_cast<int>(std::floor(centre.x / kCellMetres));
  const int cz = static_cast<int>(std::floor(centre.z / kCellMetres));
  const std::uint32_t wanted = layers & layersHeld_;
  for (int layer = 0; layer < 32; ++layer) {
    if ((wanted >> layer & 1u) == 0) continue;
    auto visitCell = [&](int x, int z) {
      auto found = cells_.find(cellKey(x, z, layer));
      if (found != cells_.end()) visit(found->second, layer);
    };
    visitCell(cx, cz);
    for (int ring = 1; ring <= reach; ++ring) {
      for (int d = -ring; d < ring; ++d) {
        visitCell(cx + d, cz - ring);
        visitCell(cx + ring, cz + d);
        visitCell(cx - d, cz + ring);
        visitCell(cx - ring, cz - d);
      }
    }
  }
  for (MeshRenderer* r : large_)
    if (wanted >> layerOf(*r) & 1u) visitLarge(*r);
}

}  // namespace render
}  // namespace busline
