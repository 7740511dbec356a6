/*
 * Keeps one pass's components in an array while each component stores its own index, so joining
 * and leaving need no search. Leaving writes a null, and compact() later closes the gaps.
 */
#include "platform/hook_list.h"

#include "platform/component.h"

namespace busline {

int& HookList::slotOf(Component& c) const { return c.hookSlots_[static_cast<int>(pass_)]; }

void HookList::add(Component& c) {
  if (!(c.passes_ & hookPassBit(pass_))) return;
  int& slot = slotOf(c);
  if (slot >= 0) return;
  slot = static_cast<int>(entries_.size());
  entries_.push_back(&c);
}

void HookList::remove(Component& c) {
  int& slot = slotOf(c);
  if (slot < 0) return;
  entries_[static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
  ++holes_;
}

void HookList::compact() {
  if (holes_ == 0) return;
  holes_ = 0;
  std::size_t kept = 0;
  for (Component* c : entries_) {
    if (!c) continue;
    // For [A, null, B], B's slot goes from 2 to 1 and the order stays.
    slotOf(*c) = static_cast<int>(kept);
    entries_[kept++] = c;
  }
  entries_.resize(kept);
}

// Only once every component has left (the scene's objects are gone).
void HookList::clear() {
  entries_.clear();
  holes_ = 0;
}

}  // namespace busline
