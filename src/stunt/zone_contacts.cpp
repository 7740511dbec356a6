/*
 * A map from zone address to contact count turns overlapping contacts into single true answers.
 */
#include "stunt/zone_contacts.h"

namespace busline {

bool ZoneContacts::enter(const GameObject& zone) { return ++inside_[&zone] == 1; }

bool ZoneContacts::exit(const GameObject& zone) {
  auto found = inside_.find(&zone);
  // An exit without a counted entry changes nothing.
  if (found == inside_.end()) return false;
  if (--found->second > 0) return false;
  inside_.erase(found);
  return true;
}

}  // namespace busline
