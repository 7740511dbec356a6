/*
 * Works out a control's look from its interactable flag and the UI system's press state, then puts
 * the matching tint and picture on its graphic. The look itself is not stored, so a change appears
 * only when showLook runs again.
 */
#include "platform/ui/selectable.h"

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

namespace busline {

void Selectable::describe(ClassBuilder<Selectable>& c) {
  c.field("interactable", &Selectable::interactable)
      .field("targetGraphic", &Selectable::targetGraphic)
      .field("normalColor", &Selectable::normalColor)
      .field("pressedColor", &Selectable::pressedColor)
      .field("disabledColor", &Selectable::disabledColor)
      .field("pressedSprite", &Selectable::pressedSprite)
      .field("disabledSprite", &Selectable::disabledSprite);
}

SelectableLook Selectable::look() const {
  // Tested before the press, so a control switched off under a finger shows as disabled.
  if (!interactable) return SelectableLook::Disabled;
  const UiSystem* ui = engine().subsystem<UiSystem>();
  return ui && ui->isPressed(gameObject()) ? SelectableLook::Pressed : SelectableLook::Normal;
}

void Selectable::showLook() const {
  Graphic* graphic = target();
  if (!graphic) return;
  const SelectableLook current = look();
  graphic->setLookTint(current == SelectableLook::Pressed    ? pressedColor
                       : current == SelectableLook::Disabled ? disabledColor
                                                             : normalColor);
  // Only an Image has a picture to swap; other graphics get the tint alone. The sprite is set for
  // the normal look too, so that a pressed picture does not outlast the press.
  if (auto* image = dynamic_cast<Image*>(graphic)) {
    image->setLookSprite(current == SelectableLook::Pressed    ? pressedSprite
                         : current == SelectableLook::Disabled ? disabledSprite
                                                               : std::string());
  }
}

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().getComponent<Graphic>();
}

}  // namespace busline
