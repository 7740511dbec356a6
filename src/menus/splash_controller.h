#pragma once
// SplashController: the splash scene (the build's second) keeps the screen
// awake, stays up for 3 s of game time and then loads the main menu. Touches
// are not handled.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class SplashController : public Component {
 public:
  static void describe(ClassBuilder<SplashController>& c);

  static constexpr float kSplashSeconds = 3.0f;

  void start() override;

 private:
  Routine openMainMenuLater();
};

}  // namespace busline
