#pragma once
// FrameRateCounter: the frame-rate check of the main menu, a small text with
// the frames per second measured over the last half second of real time.
// Scene field: text (the Text to write).

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Text;

class FrameRateCounter : public Component {
 public:
  static void describe(ClassBuilder<FrameRateCounter>& c);

  Ref<Text> text;

  static constexpr float kWindowSeconds = 0.5f;

  void update() override;

 private:
  float seconds_ = 0.0f;
  int frames_ = 0;
};

}  // namespace busline
