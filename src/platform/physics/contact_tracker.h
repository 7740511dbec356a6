#pragma once
// Turns each step's set of touching collider pairs into enter, stay and exit
// reports by diffing it against the previous step's set. Pairs are keyed by
// the colliders' serials, which are never reused, so a collider made in a
// destroyed one's slot never inherits its contacts.

#include <cstdint>
#include <vector>

#include "platform/physics/physics_types.h"

namespace busline::physics {

struct PairContact {
  std::uint32_t serialA = 0;
  std::uint32_t serialB = 0;
  ColliderId a;
  ColliderId b;
  bool trigger = false;           // a trigger on either side
  float distance = 0.0f;          // m, negative when overlapping
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 relativeVelocity{0.0f};
};

class ContactTracker {
 public:
  // Any number of contacts per pair; the deepest one is kept.
  void add(const PairContact& contact);
  // Appends this step's reports to `events`; this step's set becomes the previous one.
  void finishStep(std::vector<ContactEvent>& events);
  // Drops every pair of the collider with no report (disabled or destroyed).
  void forget(std::uint32_t serial);
  std::size_t pairCount() const { return previous_.size(); }

 private:
  struct Entry {
    std::uint64_t key = 0;
    PairContact contact;
  };
  static std::uint64_t keyOf(std::uint32_t a, std::uint32_t b);
  void sortAndMerge();

  std::vector<Entry> current_;
  std::vector<Entry> previous_;  // sorted by key, one entry per pair
};

}  // namespace busline::physics
