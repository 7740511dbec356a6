/*
 * Clicks the bound button on behalf of the back key and reports whether it could.
 */
#include "platform/ui/back_action.h"

#include "platform/registry.h"
#include "platform/ui/button.h"

namespace busline {

void BackAction::describe(ClassBuilder<BackAction>& c) { c.field("button", &BackAction::button); }

bool BackAction::act() {
  Button* target = button.get();
  // The null test comes first because the later checks dereference target.
  if (!target || !target->interactable || !target->isActiveAndEnabled()) return false;
  target->click();
  return true;
}

}  // namespace busline
