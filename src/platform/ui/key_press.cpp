/*
 * Exposes the key names to scene data and translates them afresh on each query, so a changed list
 * applies at once.
 */
#include "platform/ui/key_press.h"

#include <algorithm>

#include "platform/registry.h"

namespace busline {

void KeyPress::describe(ClassBuilder<KeyPress>& c) { c.field("keys", &KeyPress::keys); }

bool KeyPress::presses(Key key) const {
  return std::ranges::any_of(keys, [key](const std::string& name) { return keyFromName(name) == key; });
}

}  // namespace busline
