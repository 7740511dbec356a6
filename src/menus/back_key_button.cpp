/*
 * Polls the back key and turns one press into one button click at most.
 */
#include "menus/back_key_button.h"

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/button.h"

namespace busline {

void BackKeyButton::describe(ClassBuilder<BackKeyButton>& c) { c.field("buttons", &BackKeyButton::buttons); }

void BackKeyButton::update() {
  if (!engine().input().backKeyWentDown()) return;
  for (const auto& ref : buttons) {
    Button* button = ref.get();
    if (button && button->interactable && button->isActiveAndEnabled()) {
      // Returning here keeps the same press from reaching a later button that this click may
      // reveal or enable.
      button->click();
      return;
    }
  }
}

}  // namespace busline
