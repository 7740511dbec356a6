/*
 * A hash table with linear probing, where a slot counts as filled only if it carries the current
 * round's number, so raising that number empties the set without touching the slots.
 */
#include "platform/render/pointer_set.h"

#include <algorithm>

namespace busline::render {

void PointerSet::beginRound(std::size_t most) {
  // The table never shrinks; 20 pointers need 40 slots, so it gets 64.
  const int before = bits_;
  while (bits_ < 4 || (std::size_t{1} << bits_) < 2 * most) ++bits_;
  if (bits_ != before || slots_.empty()) {
    slots_.assign(std::size_t{1} << bits_, Slot{});
    round_ = 0;
  }
  if (++round_ == 0) {  // the rounds wrapped: free every slot once
    std::fill(slots_.begin(), slots_.end(), Slot{});
    round_ = 1;
  }
}

// Where `p` is, or the free slot where it would go.
std::size_t PointerSet::at(const void* p) const {
  const std::size_t mask = slots_.size() - 1;
  const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
  // The multiply mixes the address upwards, so the top bits_ bits pick the slot.
  std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_)) & mask;
  while (slots_[i].round == round_ && slots_[i].p != p) i = (i + 1) & mask;
  return i;
}

bool PointerSet::contains(const void* p) const { return !slots_.empty() && slots_[at(p)].round == round_; }

void PointerSet::insert(const void* p) {
  Slot& slot = slots_[at(p)];
  slot = {p, round_};
}

}  // namespace busline::render
