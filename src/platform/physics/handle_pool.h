#pragma once
// Slots addressed by generation-checked handles. A removed slot's generation
// moves on, so every handle to the old object reads as absent; freed slots
// are reused.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/physics_types.h"

namespace busline::physics {

template <class T, class Id>
class HandlePool {
 public:
  Id add(T value) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.value.emplace(std::move(value));
    return Id{index, slot.generation};
  }

  bool remove(Id id) {
    if (!get(id)) return false;
    Slot& slot = slots_[id.index];
    slot.value.reset();
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    free_.push_back(id.index);
    return true;
  }

  T* get(Id id) {
    if (id.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[id.index];
    return slot.value && slot.generation == id.generation ? &*slot.value : nullptr;
  }
  const T* get(Id id) const { return const_cast<HandlePool*>(this)->get(id); }

  // For a handle known to be live (just made, or checked by get).
  T& at(Id id) { return *slots_[id.index].value; }

  // The live handle of a slot index (from Bullet's user index), or none.
  Id idAt(std::uint32_t index) const {
    if (index >= slots_.size() || !slots_[index].value) return Id{};
    return Id{index, slots_[index].generation};
  }

  // Visits every live object; `visit` must not add to the pool (that may move the slots).
  template <class F>
  void forEach(F&& visit) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].value) visit(Id{i, slots_[i].generation}, *slots_[i].value);
    }
  }

 private:
  struct Slot {
    std::optional<T> value;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace busline::physics
