/*
 * Stores handlers with their owners and, when a pointer event arrives, calls the scene-bound
 * listeners and then those handlers.
 */
#include "platform/ui/pointer_events.h"

#include "platform/object.h"
#include "platform/registry.h"

namespace busline {

void PointerEvents::describe(ClassBuilder<PointerEvents>& c) {
  c.field("onPointerDown", &PointerEvents::onPointerDown)
      .field("onDrag", &PointerEvents::onDrag)
      .field("onPointerUp", &PointerEvents::onPointerUp);
}

// Repeated calls for one object share a component, so handlers from several owners gather in it.
PointerEvents& PointerEvents::on(GameObject& object) {
  if (auto* existing = object.getComponent<PointerEvents>()) return *existing;
  return *object.addComponent<PointerEvents>();
}

void PointerEvents::addPointerDownHandler(Component& owner, Handler handler) {
  downHandlers_.push_back({Ref<Component>(&owner), std::move(handler)});
}

void PointerEvents::addDragHandler(Component& owner, Handler handler) {
  dragHandlers_.push_back({Ref<Component>(&owner), std::move(handler)});
}

void PointerEvents::addPointerUpHandler(Component& owner, Handler handler) {
  upHandlers_.push_back({Ref<Component>(&owner), std::move(handler)});
}

// Claims drags only when something listens, so that otherwise a parent such as a scroll view can
// become the drag target.
bool PointerEvents::takesDrags() const { return onDrag.listenerCount() > 0 || !dragHandlers_.empty(); }

void PointerEvents::run(const Event& bound, const std::vector<Owned>& handlers, const PointerData& pointer) {
  bound.invoke();
  // The loop stays valid if the member vector reallocates; handlers added during it wait for the
  // next event.
  const std::vector<Owned> copy = handlers;  // a handler may add more
  for (const Owned& h : copy) {
    // Tested just before each call, as an earlier handler may have destroyed this owner.
    if (h.owner) h.handler(pointer);
  }
}

}  // namespace busline
