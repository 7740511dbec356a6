#pragma once
// StoreSlider: a volume setting kept in the store (the pause dialog's and the
// main menu's settings). Sits beside a Slider from 0 to 1: the slider shows the
// stored value, and moving it stores the new one at once, which the audio
// system follows the same frame. Only the volume keys are taken
// ("MusicVolume", "SoundVolume"); another key is refused with a log line.

#include <string>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Slider;

class StoreSlider : public Component {
 public:
  static void describe(ClassBuilder<StoreSlider>& c);

  std::string key;

  void start() override;
  void update() override;

 private:
  bool keyAllowed() const;
  float stored() const;

  Slider* slider_ = nullptr;
  float shown_ = 0.0f;  // the value the slider and the store last agreed on
};

}  // namespace busline
