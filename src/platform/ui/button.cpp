/*
 * Funnels pointer taps and calls by name through one check before the onClick listeners run.
 */
#include "platform/ui/button.h"

#include "platform/registry.h"

namespace busline {

void Button::describe(ClassBuilder<Button>& c) {
  c.field("onClick", &Button::onClick).method("Click", &Button::click);
}

void Button::click() {
  if (reacts()) onClick.invoke();
}

void Button::handleClick(const PointerData& /*pointer*/) { click(); }

}  // namespace busline
