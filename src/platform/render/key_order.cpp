/*
 * Sorts by counting: beginKeys readies the hash table, groupOf numbers each distinct key and
 * counts its items, and layOut sorts just the groups, then writes the items out group by group.
 * The other two rely on the stamp and tables that beginKeys sets up, so it must run first.
 */
#include "platform/render/key_order.h"

#include <algorithm>

namespace busline::render {

void KeyOrder::beginKeys(std::size_t items) {
  // At most half full, so a look-up finds its slot in a step or two.
  while ((std::size_t{1} << slotBits_) < 2 * items) ++slotBits_;
  if (slots_.size() != std::size_t{1} << slotBits_) {
    slots_.assign(std::size_t{1} << slotBits_, Slot{});
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // the stamps wrapped: free every slot once
    std::fill(slots_.begin(), slots_.end(), Slot{});
    stamp_ = 1;
  }
  groupKeys_.clear();
  groupStart_.clear();
  itemGroup_.resize(items);
}

std::uint32_t KeyOrder::groupOf(std::uint64_t key) {
  const std::size_t mask = slots_.size() - 1;
  // The product's top bits pick the slot; order returns early below two items, so slotBits_ is at
  // least 2 and the shift stays under 64.
  std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - slotBits_)) & mask;
  while (slots_[at].stamp == stamp_ && slots_[at].key != key) at = (at + 1) & mask;
  Slot& slot = slots_[at];
  if (slot.stamp != stamp_) {
    slot = {key, stamp_, static_cast<std::uint32_t>(groupKeys_.size())};
    groupKeys_.push_back(key);
    groupStart_.push_back(0);
  }
  ++groupStart_[slot.group];
  return slot.group;
}

void KeyOrder::layOut(std::vector<std::size_t>& indices) {
  byKey_.resize(groupKeys_.size());
  for (std::uint32_t g = 0; g < byKey_.size(); ++g) byKey_[g] = g;
  std::sort(byKey_.begin(), byKey_.end(), [&](std::uint32_t a, std::uint32_t b) { return groupKeys_[a] < groupKeys_[b]; });
  std::uint32_t next = 0;
  for (std::uint32_t g : byKey_) {
    const std::uint32_t count = groupStart_[g];
    groupStart_[g] = next;
    next += count;
  }
  laidOut_.resize(indices.size());
  // Keys 7, 3, 7 give counts 2 and 1, hence starts 1 and 0: the items land at 1, 0 and 2.
  for (std::size_t k = 0; k < indices.size(); ++k) laidOut_[groupStart_[itemGroup_[k]]++] = indices[k];
  std::copy(laidOut_.begin(), laidOut_.end(), indices.begin());
}

}  // namespace busline::render
