#pragma once
// The complete and fail dialogs' buttons. Both dialogs hold no state; every
// scene change here loads directly, and the game runs at time scale 1 after.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class GameCompleteScript : public Component {
 public:
  static constexpr int kLastLevel = 30;

  static void describe(ClassBuilder<GameCompleteScript>& c);

  // Opens the next level, or the main menu after the last one.
  void NextButtonClicked();
  void HomeButtonClicked();
};

class GameFailScript : public Component {
 public:
  static void describe(ClassBuilder<GameFailScript>& c);

  // Plays the same level again with the same bus.
  void RestartButtonClicked();
  void HomeButtonClicked();
};

}  // namespace busline
