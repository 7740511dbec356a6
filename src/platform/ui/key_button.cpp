/*
 * Lets a key press click the Button on the same object, but only while that button could be
 * pressed by touch: interactable, active, and not covered at its centre by another element.
 */
#include "platform/ui/key_button.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"

namespace busline {

void KeyButton::describe(ClassBuilder<KeyButton>& c) { c.field("key", &KeyButton::key); }

bool KeyButton::onTop() const {
  UiSystem* ui = uiSystem(engine());
  if (!ui) return false;
  const auto centre = ui->topLeftCentreOf(gameObject());
  if (!centre) return false;
  // The hit may be a child of the button, such as its label, so the walk goes up through the
  // parents.
  for (const GameObject* hit = ui->elementAt(ui->screen().fromTopLeft(*centre)); hit; hit = hit->parent())
    if (hit == &gameObject()) return true;
  return false;
}

void KeyButton::update() {
  const auto pressed = keyFromName(key);
  if (!pressed || !engine().input().keyWentDown(*pressed)) return;
  auto* button = gameObject().getComponent<Button>();
  if (!button || !button->interactable || !button->isActiveAndEnabled() || !onTop()) return;
  button->click();
}

}  // namespace busline
