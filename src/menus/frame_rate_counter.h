#pragma once
// FrameRateCounter: the frame-rate check of the main menu: it measures the
// frames per second over each half second of real time. Players see nothing
// of it: only with `shown` (the --show-fps flag) does it write the figure in
// its text and keep its object's backing image; otherwise the text stays
// empty and the image is switched off. It also keeps the average since it
// started, which the first main menu turns into the default graphics quality.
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
  // Frames per second since it started, the frame it started on left out
  // (it carries the scene's loading); 0 before a frame has passed.
  float averageFramesPerSecond() const;

  // The graphics quality a machine running this many frames per second can
  // keep smooth: 0 low, 1 medium, 2 high.
  static int graphicsQualityFor(float framesPerSecond);
  static constexpr float kMediumFrom = 30.0f;
  static constexpr float kHighFrom = 55.0f;

  void start() override;
  void update() override;

 private:
  float seconds_ = 0.0f;
  int frames_ = 0;
  int framesPerSecond_ = 0;
  bool pastFirstFrame_ = false;
  double totalSeconds_ = 0.0;
  long totalFrames_ = 0;
};

}  // namespace busline
