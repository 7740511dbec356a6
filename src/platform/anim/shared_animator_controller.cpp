#include "platform/anim/shared_animator_controller.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace busline {

std::shared_ptr<const AnimatorController> sharedAnimatorController(const AnimatorDataText& text) {
  using Key = std::tuple<std::string, std::string, std::string, std::string, std::string>;
  static std::mutex guard;
  static std::map<Key, std::shared_ptr<const AnimatorController>> parsed;
  Key key{text.parameters, text.states, text.transitions, text.clips, text.defaultState};
  {
    const std::lock_guard lock(guard);
    if (auto found = parsed.find(key); found != parsed.end()) return found->second;
  }
  auto controller = std::make_shared<const AnimatorController>(parseAnimatorController(text));
  const std::lock_guard lock(guard);
  return parsed.emplace(std::move(key), std::move(controller)).first->second;
}

}  // namespace busline
