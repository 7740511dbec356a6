#pragma once
// KeyButton: a desktop key that presses the button on its object, as a tap on
// it would: only while the button is shown and interactable and nothing drawn
// over it (a dialog) takes the tap at its centre.
//
// Scene field: key (a game key's name: "e", "return", ...).

#include <string>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class KeyButton : public Component {
 public:
  static void describe(ClassBuilder<KeyButton>& c);

  std::string key;

  void update() override;

 private:
  bool onTop() const;
};

}  // namespace busline
