#pragma once
// Event: a list of listeners called in order, as buttons and other controls
// use it. Listeners bound in a scene file name a component and one of its
// bound methods (with an optional argument); listeners added in code are
// plain functions. Bound ones run first, in scene order, then added ones in
// the order they were added.

#include <functional>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/value.h"

namespace busline {

class Component;

struct EventBinding {
  Ref<Component> target;
  std::string method;
  Value argument;  // none for a method without argument
};

class Event {
 public:
  void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }
  void bind(EventBinding binding) { bindings_.push_back(std::move(binding)); }
  void invoke() const;

  const std::vector<EventBinding>& bindings() const { return bindings_; }
  std::vector<EventBinding>& bindings() { return bindings_; }
  size_t listenerCount() const { return bindings_.size() + listeners_.size(); }

 private:
  std::vector<EventBinding> bindings_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace busline
