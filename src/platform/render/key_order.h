#pragma once
// Puts item indices in the order of a 64-bit key, ties kept in the order they
// came: what a stable sort by the key gives, in time linear in the items. A
// frame's meshes share a handful of mesh and texture pairs, so the items are
// counted per key and laid out key by key instead of being sorted one by one.
// Kept from frame to frame: once its tables have grown it allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace busline::render {

class KeyOrder {
 public:
  template <class KeyOf>
  void order(std::vector<std::size_t>& indices, KeyOf keyOf) {
    if (indices.size() < 2) return;
    beginKeys(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) itemGroup_[k] = groupOf(keyOf(indices[k]));
    layOut(indices);
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t stamp = 0;  // the call that filled it; older ones are free
    std::uint32_t group = 0;
  };
  void beginKeys(std::size_t items);
  std::uint32_t groupOf(std::uint64_t key);
  void layOut(std::vector<std::size_t>& indices);

  std::vector<Slot> slots_;  // open addressing, a power of two long
  int slotBits_ = 0;
  std::uint32_t stamp_ = 0;
  std::vector<std::uint64_t> groupKeys_;
  std::vector<std::uint32_t> groupStart_;  // items per group, then where each group starts
  std::vector<std::uint32_t> byKey_;       // group numbers in key order
  std::vector<std::uint32_t> itemGroup_;
  std::vector<std::size_t> laidOut_;
};

}  // namespace busline::render
