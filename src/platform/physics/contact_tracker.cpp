/*
 * Reduces a step's contacts to one per pair and walks them alongside the previous step's list,
 * both sorted by key, to tell new, lasting and ended pairs apart. Contacts are added during the
 * step, then finishStep() is called once. Solid pairs report only their start; triggers also
 * report staying and leaving.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

namespace busline::physics {
namespace {

ContactEvent eventOf(ContactKind kind, const PairContact& c) {
  return ContactEvent{kind, c.a, c.b, c.point, c.normal, c.relativeVelocity};
}

}  // namespace

std::uint64_t ContactTracker::keyOf(std::uint32_t a, std::uint32_t b) {
  // Ordering the serials gives a pair one key whichever side comes first: (7, 3) and (3, 7) both
  // put 3 in the high half and 7 in the low.
  if (a > b) std::swap(a, b);
  return (std::uint64_t{a} << 32) | b;
}

void ContactTracker::add(const PairContact& contact) {
  current_.push_back(Entry{keyOf(contact.serialA, contact.serialB), contact});
}

void ContactTracker::sortAndMerge() {
  std::sort(current_.begin(), current_.end(), [](const Entry& l, const Entry& r) {
    return l.key != r.key ? l.key < r.key : l.contact.distance < r.contact.distance;
  });
  // After the sort the deepest contact of each pair comes first.
  auto last = std::unique(current_.begin(), current_.end(),
                          [](const Entry& l, const Entry& r) { return l.key == r.key; });
  current_.erase(last, current_.end());
}

void ContactTracker::finishStep(std::vector<ContactEvent>& events) {
  sortAndMerge();
  auto now = current_.begin();
  auto before = previous_.begin();
  // With pairs 1-2 and 1-3 now, and 1-3 and 1-4 before, this yields enter, stay and exit in that
  // order, if all are triggers.
  while (now != current_.end() || before != previous_.end()) {
    if (before == previous_.end() || (now != current_.end() && now->key < before->key)) {
      const PairContact& c = now->contact;
      events.push_back(eventOf(c.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter, c));
      ++now;
    } else if (now == current_.end() || before->key < now->key) {
      const PairContact& c = before->contact;
      // The pair has no contact now, so the report carries last step's point and velocity.
      if (c.trigger) events.push_back(eventOf(ContactKind::TriggerExit, c));
      ++before;
    } else {
      const PairContact& c = now->contact;
      if (c.trigger) events.push_back(eventOf(ContactKind::TriggerStay, c));
      ++now;
      ++before;
    }
  }
  previous_.swap(current_);
  current_.clear();
}

void ContactTracker::forget(std::uint32_t serial) {
  std::erase_if(previous_, [serial](const Entry& e) {
    return e.contact.serialA == serial || e.contact.serialB == serial;
  });
}

}  // namespace busline::physics
