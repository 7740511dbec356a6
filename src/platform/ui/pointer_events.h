#pragma once
// PointerEvents: lets a scene or a game component react to a finger on any UI element:
// pointer down, drag (every move of the finger that went down here, wherever it is now) and
// pointer up. A steering wheel registers its press, turn and release here; a pedal binds its
// down and up in the scene.
//
// Scene-bound listeners (onPointerDown, onDrag, onPointerUp) run first, then the handlers
// added in code, in the order they were added. A handler added with an owner is dropped
// once the owner is destroyed.
//
// Scene fields: onPointerDown, onDrag, onPointerUp.

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/pointer_handler.h"

namespace busline {

template <class T>
class ClassBuilder;

class PointerEvents : public Component, public PointerHandler {
 public:
  using Handler = std::function<void(const PointerData&)>;

  static void describe(ClassBuilder<PointerEvents>& c);

  Event onPointerDown;
  Event onDrag;
  Event onPointerUp;

  // The PointerEvents of `object`, added when it has none.
  static PointerEvents& on(GameObject& object);

  void addPointerDownHandler(Component& owner, Handler handler);
  void addDragHandler(Component& owner, Handler handler);
  void addPointerUpHandler(Component& owner, Handler handler);

  [[nodiscard]] bool takesPresses() const override { return true; }
  [[nodiscard]] bool takesDrags() const override;
  void handlePointerDown(const PointerData& pointer) override { run(onPointerDown, downHandlers_, pointer); }
  void handleDrag(const PointerData& pointer) override { run(onDrag, dragHandlers_, pointer); }
  void handlePointerUp(const PointerData& pointer) override { run(onPointerUp, upHandlers_, pointer); }

 private:
  struct Owned {
    Ref<Component> owner;
    Handler handler;
  };
  static void run(const Event& bound, const std::vector<Owned>& handlers, const PointerData& pointer);

  std::vector<Owned> downHandlers_;
  std::vector<Owned> dragHandlers_;
  std::vector<Owned> upHandlers_;
};

}  // namespace busline
