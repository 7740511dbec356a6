/*
 * Registers colour and touch flag as scene fields; the look tint stays runtime state.
 */
#include "platform/ui/graphic.h"

#include "platform/registry.h"

namespace busline {

void Graphic::describe(ClassBuilder<Graphic>& c) {
  c.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace busline
