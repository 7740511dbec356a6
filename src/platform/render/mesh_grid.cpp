/*
 * Files each renderer either in the hash map cell under its position or in the list of large ones,
 * and notes in the renderer's own grid place where it went. That note lets a renderer be taken out
 * without a search, so the note and the lists must change together. A slot of -1 means not filed,
 * which makes a repeated add or remove harmless.
 */
#include "platform/render/mesh_grid.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/object.h"
#include "platform/render/render_components.h"

namespace busline::render {

// Cells are 128 m: 24 bits of x leave room for the layer above them.
std::int64_t MeshGrid::cellKey(int x, int z, int layer) {
  // Masking keeps negative cells apart from positive ones: x = -1 becomes 0xffffff and cannot
  // spill into the layer's bits.
  const auto column = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x) & 0xffffffu);
  const auto row = static_cast<std::uint64_t>(static_cast<std::uint32_t>(z));
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(layer) << 56 | column << 32 | row);
}

int MeshGrid::layerOf(const MeshRenderer& renderer) { return std::clamp(renderer.gridPlace().layer, 0, 31); }

MeshGrid::Spot MeshGrid::spotOf(const MeshRenderer& renderer) {
  const GameObject& o = renderer.gameObject();
  const Vec3 centre = o.position();
  // Half the diagonal of its size, scaled as the object is: how far it can reach from its place.
  const float reach = 0.5f * glm::length(renderer.size * glm::abs(o.lossyScale()));
  Spot spot;
  // A reach above 64 m counts as large.
  spot.large = reach > 0.5f * kCellMetres;
  spot.cell = cellKey(static_cast<int>(std::floor(centre.x / kCellMetres)),
                      static_cast<int>(std::floor(centre.z / kCellMetres)), std::clamp(renderer.layer, 0, 31));
  return spot;
}

std::vector<MeshRenderer*>& MeshGrid::listOf(const Spot& spot) {
  return spot.large ? large_ : cells_[spot.cell].renderers;
}

// A renderer's cell stays while the renderer is in it (a cell goes once empty).
MeshCell* MeshGrid::cellAt(const Spot& spot) { return spot.large ? nullptr : &cells_[spot.cell]; }

void MeshGrid::insert(MeshRenderer& renderer, const Spot& spot) {
  MeshRenderer::GridPlace& place = renderer.gridPlace();
  std::vector<MeshRenderer*>& list = listOf(spot);
  place.filedIn = cellAt(spot);
  // The box does not take in the newcomer yet, so it no longer holds for the whole cell.
  if (place.filedIn) place.filedIn->bounded = false;
  place.cell = spot.cell;
  place.large = spot.large;
  place.layer = std::clamp(renderer.layer, 0, 31);
  layersHeld_ |= 1u << place.layer;
  place.slot = static_cast<int>(list.size());
  place.worldKnown = false;
  list.push_back(&renderer);
  ++count_;
}

void MeshGrid::erase(MeshRenderer& renderer) {
  MeshRenderer::GridPlace& place = renderer.gridPlace();
  // Looks under the noted spot, not the present one: the object may have moved since it was filed.
  std::vector<MeshRenderer*>& list = listOf({place.cell, place.large});
  MeshRenderer* last = list.back();
  list[static_cast<std::size_t>(place.slot)] = last;
  // The last renderer fills the gap, so its slot must follow. It may be this very renderer, which
  // is why the slot becomes -1 only afterwards.
  last->gridPlace().slot = place.slot;
  list.pop_back();
  if (list.empty() && !place.large) cells_.erase(place.cell);
  place.slot = -1;
  place.filedIn = nullptr;
  --count_;
}

void MeshGrid::add(MeshRenderer& renderer) {
  if (renderer.gridPlace().slot < 0) insert(renderer, spotOf(renderer));
}

void MeshGrid::remove(MeshRenderer& renderer) {
  if (renderer.gridPlace().slot >= 0) erase(renderer);
}

void MeshGrid::place(MeshRenderer& renderer) {
  const MeshRenderer::GridPlace& place = renderer.gridPlace();
  if (place.slot < 0) return;
  const Spot spot = spotOf(renderer);
  // The cell key holds the layer too, and large renderers have one as well, so a change of layer
  // also files the renderer again.
  if (spot.cell == place.cell && spot.large == place.large) {
    if (place.filedIn) place.filedIn->bounded = false;  // moved within it
    return;
  }
  erase(renderer);
  insert(renderer, spot);
}

void MeshGrid::widen(const MeshRenderer& renderer, Vec3 lo, Vec3 hi) {
  const MeshRenderer::GridPlace& place = renderer.gridPlace();
  MeshCell* cell = place.slot < 0 ? nullptr : place.filedIn;
  // While the box is unknown, lo and hi are stale, and widening them would not make them valid.
  if (!cell || !cell->bounded) return;
  cell->lo = glm::min(cell->lo, lo);
  cell->hi = glm::max(cell->hi, hi);
}

void MeshGrid::clear() {
  for (auto& [key, cell] : cells_) {
    for (MeshRenderer* r : cell.renderers) {
      // The cells are about to go, so their renderers must drop the pointer and be free to be
      // added again.
      r->gridPlace().slot = -1;
      r->gridPlace().filedIn = nullptr;
    }
  }
  for (MeshRenderer* r : large_) r->gridPlace().slot = -1;
  cells_.clear();
  large_.clear();
  count_ = 0;
  layersHeld_ = 0;
}

}  // namespace busline::render
