#pragma once
// Which keys are held, and which went down or up in the current frame. The input subsystem
// calls beginFrame() before it applies the frame's key events, so a key pressed and released
// within one frame still reads as having gone down in that frame.

#include <set>
#include <string_view>

#include "platform/ui/keys.h"

namespace busline::ui {

class KeyState {
 public:
  void beginFrame();
  void press(Key key);
  void release(Key key);
  void releaseAll();  // the window lost focus: no key stays stuck down

  [[nodiscard]] bool isHeld(Key key) const { return held_.contains(key); }
  [[nodiscard]] bool wentDown(Key key) const { return wentDown_.contains(key); }
  [[nodiscard]] bool wentUp(Key key) const { return wentUp_.contains(key); }
  [[nodiscard]] bool backWentDown() const { return wentDown(Key::Escape); }

  // Keyboard axes for driving or walking at a desk: "Horizontal" is -1 with Left or A and +1
  // with Right or D, "Vertical" is -1 with Down or S and +1 with Up or W; 0 for both or
  // neither, and for any other name.
  [[nodiscard]] float axis(std::string_view name) const;

 private:
  [[nodiscard]] float keyPair(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const;

  std::set<Key> held_;
  std::set<Key> wentDown_;
  std::set<Key> wentUp_;
};

}  // namespace busline::ui
