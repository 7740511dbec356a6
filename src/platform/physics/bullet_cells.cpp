// Static cells: which static solid colliders are in Bullet, by the ground
// cells round the movers and round each query (see bullet_world.h).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collision_groups.h"

namespace busline::physics {
namespace {

constexpr float kCellSize = 32.0f;   // m
constexpr int kWakeCells = 3;        // awake round a mover's cell: 96 m at least on every side
constexpr int kKeepCells = 5;        // an awake cell sleeps once farther than this from every mover's
constexpr long kMostCellsFiled = 16;  // a collider over more cells stays in Bullet for good
constexpr float kFarthest = 1.0e7f;  // m: farther bounds are clamped before they are cut into cells

int cellOf(float v) {
  if (!(v > -kFarthest)) v = -kFarthest;  // NaN too
  if (v > kFarthest) v = kFarthest;
  return static_cast<int>(std::floor(v / kCellSize));
}

std::uint64_t keyOf(int x, int z) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}
int keyX(std::uint64_t key) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32)); }
int keyZ(std::uint64_t key) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(key)); }

CellRect rectOf(const btVector3& lo, const btVector3& hi) {
  return {cellOf(lo.x()), cellOf(lo.z()), cellOf(hi.x()), cellOf(hi.z())};
}

long cellCount(const CellRect& r) {
  return (static_cast<long>(r.x1) - r.x0 + 1) * (static_cast<long>(r.z1) - r.z0 + 1);
}

CellRect around(std::uint64_t key, int cells) {
  return {keyX(key) - cells, keyZ(key) - cells, keyX(key) + cells, keyZ(key) + cells};
}

bool within(std::uint64_t key, const CellRect& r) {
  return keyX(key) >= r.x0 && keyX(key) <= r.x1 && keyZ(key) >= r.z0 && keyZ(key) <= r.z1;
}

CellRect boundsOf(const ColliderData& c) {
  btVector3 lo, hi;
  c.shape->getAabb(c.object->getWorldTransform(), lo, hi);
  return rectOf(lo, hi);
}

}  // namespace

void PhysicsWorld::Impl::unpark(ColliderData& c) {
  c.parked = false;
  // A sleeping static collider's bounds are not recomputed each step.
  c.object->forceActivationState(ISLAND_SLEEPING);
  world->addCollisionObject(c.object.get(), groups::kStatic, groups::kStaticMask);
  world->updateSingleAabb(c.object.get());
}

void PhysicsWorld::Impl::park(ColliderData& c) {
  world->removeCollisionObject(c.object.get());
  c.parked = true;
}

void PhysicsWorld::Impl::fileStatic(ColliderId id, ColliderData& c) {
  const CellRect rect = boundsOf(c);
  c.awakeCells = 0;
  c.parked = true;  // not in Bullet yet
  c.filed = cellCount(rect) <= kMostCellsFiled;
  if (!c.filed) {
    unpark(c);
    return;
  }
  c.cells = rect;
  for (int x = rect.x0; x <= rect.x1; ++x) {
    for (int z = rect.z0; z <= rect.z1; ++z) {
      StaticCell& cell = cells[keyOf(x, z)];
      cell.members.push_back(id);
      if (cell.awake) ++c.awakeCells;
    }
  }
  if (c.awakeCells > 0) unpark(c);
}

void PhysicsWorld::Impl::unfileStatic(ColliderData& c) {
  if (!c.parked) world->removeCollisionObject(c.object.get());
  c.parked = false;
  if (!c.filed) return;
  c.filed = false;
  const ColliderId id = colliders.idAt(c.object->getUserIndex());
  for (int x = c.cells.x0; x <= c.cells.x1; ++x) {
    for (int z = c.cells.z0; z <= c.cells.z1; ++z) {
      std::vector<ColliderId>& members = cells[keyOf(x, z)].members;
      auto found = std::find(members.begin(), members.end(), id);
      if (found != members.end()) members.erase(found);
    }
  }
}

void PhysicsWorld::Impl::moveStatic(ColliderId id, ColliderData& c) {
  if (c.filed && boundsOf(c) == c.cells) {
    if (!c.parked) world->updateSingleAabb(c.object.get());
    return;
  }
  unfileStatic(c);
  fileStatic(id, c);
}

void PhysicsWorld::Impl::wakeCells(const CellRect& rect) {
  // Empty cells too: a collider filed there later comes straight into Bullet.
  for (int x = rect.x0; x <= rect.x1; ++x) {
    for (int z = rect.z0; z <= rect.z1; ++z) wakeCell(keyOf(x, z), cells[keyOf(x, z)]);
  }
}

void PhysicsWorld::Impl::wakeCell(std::uint64_t key, StaticCell& cell) {
  if (cell.awake) return;
  cell.awake = true;
  awakeCells.push_back(key);
  for (ColliderId id : cell.members) {
    ColliderData& c = colliders.at(id);
    if (++c.awakeCells == 1) unpark(c);
  }
}

void PhysicsWorld::Impl::sleepCell(StaticCell& cell) {
  cell.awake = false;
  for (ColliderId id : cell.members) {
    ColliderData& c = colliders.at(id);
    if (--c.awakeCells == 0) park(c);
  }
}

void PhysicsWorld::Impl::wakeCellsAlong(glm::vec3 from, glm::vec3 to, float radius) {
  const glm::vec3 lo = glm::min(from, to) - radius, hi = glm::max(from, to) + radius;
  const CellRect rect = rectOf(toBt(lo), toBt(hi));
  // Only cells that hold something: a query makes none (a long one would make thousands).
  if (cellCount(rect) <= static_cast<long>(cells.size())) {
    for (int x = rect.x0; x <= rect.x1; ++x) {
      for (int z = rect.z0; z <= rect.z1; ++z) {
        auto found = cells.find(keyOf(x, z));
        if (found != cells.end()) wakeCell(found->first, found->second);
      }
    }
    return;
  }
  for (auto& [key, cell] : cells) {
    if (within(key, rect)) wakeCell(key, cell);
  }
}

bool PhysicsWorld::Impl::isMover(const BodyData& b) const {
  if (!b.kinematic || vehicles.get(b.vehicle)) return true;
  // A kinematic body's solids never pair with static colliders; its triggers do.
  return std::any_of(b.colliders.begin(), b.colliders.end(), [this](ColliderId id) {
    const ColliderData* c = collider(id);
    return c && c->trigger && c->enabled;
  });
}

void PhysicsWorld::Impl::followMovers() {
  std::vector<std::uint64_t>& now = moverCellsNow;
  now.clear();
  bodies.forEach([&](BodyId, BodyData& b) {
    if (!b.inWorld || !isMover(b)) return;
    const btVector3& at = b.rigid->getWorldTransform().getOrigin();
    now.push_back(keyOf(cellOf(at.x()), cellOf(at.z())));
  });
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  if (now == moverCells) return;
  moverCells.swap(now);
  for (std::uint64_t key : moverCells) wakeCells(around(key, kWakeCells));
  for (std::size_t i = 0; i < awakeCells.size();) {
    const std::uint64_t key = awakeCells[i];
    const bool near = std::any_of(moverCells.begin(), moverCells.end(),
                                  [key](std::uint64_t mover) { return within(key, around(mover, kKeepCells)); });
    if (near) {
      ++i;
      continue;
    }
    sleepCell(cells[key]);
    awakeCells[i] = awakeCells.back();
    awakeCells.pop_back();
  }
}

}  // namespace busline::physics
