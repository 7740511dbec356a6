#pragma once
// What a UI component implements to be touched. The UI module finds, for each finger, the
// element it went down on and the nearest element above it that takes presses (and drags),
// and calls these on every enabled handler component of that element's object; the order
// of calls is in pointer_router.h.

#include "platform/ui/pointer_router.h"

namespace busline {

// finger, position, pressPosition and delta, in screen points from the bottom left.
using PointerData = ui::PointerEvent;

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  [[nodiscard]] virtual bool takesPresses() const { return false; }
  [[nodiscard]] virtual bool takesDrags() const { return false; }

  virtual void handlePointerDown(const PointerData& /*pointer*/) {}
  virtual void handlePointerUp(const PointerData& /*pointer*/) {}
  virtual void handleClick(const PointerData& /*pointer*/) {}
  virtual void handleBeginDrag(const PointerData& /*pointer*/) {}
  virtual void handleDrag(const PointerData& /*pointer*/) {}
  virtual void handleEndDrag(const PointerData& /*pointer*/) {}
};

}  // namespace busline
