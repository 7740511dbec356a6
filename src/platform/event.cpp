#include "platform/event.h"

#include <spdlog/spdlog.h>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/registry.h"

namespace busline {

void Event::invoke() const {
  // Copies, so a listener may change the event (add or remove listeners) safely.
  const auto bindings = bindings_;
  const auto listeners = listeners_;
  for (const auto& b : bindings) {
    Component* target = b.target.get();
    if (!target) continue;  // its component was destroyed: nothing to call
    const std::string problem = callMethod(*target, b.method, b.argument);
    if (!problem.empty()) spdlog::error("event listener {}: {}", b.method, problem);
  }
  for (const auto& listener : listeners) listener();
}

}  // namespace busline
