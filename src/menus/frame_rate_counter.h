#pragma once
// FrameRateCounter: the frame-rate check of the main menu: it measures the
// frames per second over each half second of real time. Players see nothing
// of it: only with `shown` (the --show-fps flag) does it write the figure in
// its text and keep its object's backing image; otherwise the text stays
// empty and the image is switched off.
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
  // Set once from the command line when the modules are installed.
  static inline bool shown = false;

  // The last half second's frames per second; 0 before the first has passed.
  int framesPerSecond() const { return framesPerSecond_; }

  void start() override;
  void update() override;

 private:
  float seconds_ = 0.0f;
  int frames_ = 0;
  int framesPerSecond_ = 0;
};

}  // namespace busline
