#pragma once
// A set of pointers emptied in one step (a new round), for bookkeeping done
// every frame: once its table has grown it allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace busline::render {

class PointerSet {
 public:
  // Empties the set; it will take `most` pointers this round without growing.
  void beginRound(std::size_t most);
  bool contains(const void* p) const;
  void insert(const void* p);

 private:
  struct Slot {
    const void* p = nullptr;
    std::uint32_t round = 0;  // the round that filled it; older ones are free
  };
  std::size_t at(const void* p) const;

  std::vector<Slot> slots_;  // open addressing, a power of two long, at most half full
  int bits_ = 0;
  std::uint32_t round_ = 0;
};

}  // namespace busline::render
