#pragma once
// CountDown: the "3", "2", "1", "GO" before a level run. It sits disabled on
// the scene object "Canvas" until the objective dialog's OK enables it. It
// counts at 70 % of game time; one second after "GO" its end step starts the
// level timer, brings the driving controls back and disables the countdown.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class AudioSource;
class Text;

class CountDown : public Component {
 public:
  static constexpr float kCountRate = 0.7f;  // count seconds per game second
  static constexpr float kGoHold = 1.0f;     // game seconds "GO" stays before play
  static constexpr int kCountFontSize = 100;

  static void describe(ClassBuilder<CountDown>& c);

  float timeLeft = 300.0f;  // seconds of the count
  Ref<AudioSource> audio3;
  Ref<AudioSource> audio2;
  Ref<AudioSource> audio1;
  Ref<AudioSource> audiogo;
  Ref<Text> text;

  // The last step; runs once however many delayed calls reach it.
  void CountDownEnd();

  void start() override;
  void update() override;

 private:
  void showCount(const char* label, const Ref<AudioSource>& sound);

  bool ended_ = false;
};

}  // namespace busline
