/*
 * Parses animator data through one process-wide cache whose key holds all five text fields, so a
 * difference in any of them, even in spacing, counts as other data.
 */
#include "platform/anim/shared_animator_controller.h"

#include <string>
#include <tuple>

#include "platform/made_once.h"

namespace busline {

std::shared_ptr<const AnimatorController> sharedAnimatorController(const AnimatorDataText& text) {
  using Key = std::tuple<std::string, std::string, std::string, std::string, std::string>;
  static MadeOnce<Key, AnimatorController> parsed;
  const Key key{text.parameters, text.states, text.transitions, text.clips, text.defaultState};
  return parsed.get(key, [&] { return parseAnimatorController(text); });
}

}  // namespace busline
