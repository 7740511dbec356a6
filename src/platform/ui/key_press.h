#pragma once
// KeyPress: the keyboard keys that press this control as a finger would. When
// one of its keys goes down, a finger of that key comes down at the control's
// centre, so the control gets its pointer down and shows pressed for as long as
// the key is held; when the key comes up, the finger lifts there and a button
// clicks. It is a finger like any other: a control a finger at its centre would
// not touch (hidden, or under a dialog's dimmed backdrop) is not pressed, and a
// control that a dialog covers, or that hides, while its key is held is let go
// without a click. Among the controls a key presses, the one drawn last that a
// finger could touch takes it (Return confirms the dialog on top, else resets).
//
// A scene that has any KeyPress leaves the driving keys to its controls: the
// vehicle's input reads no keys of its own there (Input::keysPressControls).
//
// Scene field: keys (key names as in platform/input.h: ["left", "a"]).

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"

namespace busline {

template <class T>
class ClassBuilder;

class KeyPress : public Component {
 public:
  static void describe(ClassBuilder<KeyPress>& c);

  std::vector<std::string> keys;

  // Whether `key` is one of this control's keys.
  bool presses(Key key) const;
};

}  // namespace busline
