#pragma once
// Button: calls its onClick listeners, in order, when a finger that went down on it is lifted
// over it while it is interactable. Listeners bound in the scene run first, then those added
// in code (onClick.addListener).
//
// Scene fields: those of Selectable, and onClick ([{"target": "path:Class", "method": "Name"}]).

#include "platform/event.h"
#include "platform/ui/selectable.h"

namespace busline {

class Button : public Selectable {
 public:
  static void describe(ClassBuilder<Button>& c);

  Event onClick;

  // What a tap does: the listeners run when the button is interactable and shown.
  void click();

  void handleClick(const PointerData& pointer) override;
};

}  // namespace busline
