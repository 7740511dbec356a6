#pragma once
// ZoneContacts: turns the contact reports of a vehicle's several colliders
// into one entry and one exit per zone. A vehicle touches a zone with its
// body and its cabin; each collider pair reports on its own, a little apart
// in time. A zone counts as entered when the first of the vehicle's
// colliders touches it and as left when the last one lets go.

#include <map>

namespace busline {

class GameObject;

class ZoneContacts {
 public:
  // True when this is the vehicle's first collider inside `zone`.
  bool enter(const GameObject& zone);
  // True when this was the vehicle's last collider inside `zone`.
  bool exit(const GameObject& zone);
  void clear() { inside_.clear(); }

 private:
  std::map<const GameObject*, int> inside_;
};

}  // namespace busline
