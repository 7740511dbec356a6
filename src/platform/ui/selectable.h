#pragma once
// Selectable: the part every control shares: whether it reacts (interactable), and its
// normal, pressed and disabled looks, shown on its target graphic (the Graphic on its own
// object unless targetGraphic names another). A look tints the graphic's colour and, for an
// image, may swap its picture. The control shows pressed while a finger that went down on it
// is over it.
//
// Scene fields: interactable, targetGraphic, normalColor, pressedColor, disabledColor,
// pressedSprite, disabledSprite (pictures; empty keeps the image's own).

#include <string>

#include "platform/component.h"
#include "platform/ui/pointer_handler.h"

namespace busline {

class Graphic;
template <class T>
class ClassBuilder;

enum class SelectableLook { Normal, Pressed, Disabled };

class Selectable : public Component, public PointerHandler {
 public:
  static void describe(ClassBuilder<Selectable>& c);

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string pressedSprite;
  std::string disabledSprite;

  [[nodiscard]] bool takesPresses() const override { return true; }

  SelectableLook look() const;
  // Puts the current look on the target graphic; the UI module calls it every frame.
  void showLook() const;

 protected:
  [[nodiscard]] bool reacts() const { return interactable && isActiveAndEnabled(); }

 private:
  Graphic* target() const;
};

}  // namespace busline
