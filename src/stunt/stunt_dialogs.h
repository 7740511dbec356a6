#pragma once
// The buttons of the stunt play scene's dialogs. Next opens the next course
// of the environment (the stunt garage "LEVEL" after the last one), Home
// goes back to the stunt garage, Restart plays the course again. Each leaves
// the time scale and the volume at 1 and the game unpaused.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class StuntLevelDialogs : public Component {
 public:
  static constexpr const char* kGarageScene = "LEVEL";
  static constexpr const char* kPlayScene = "GamePlay";

  static void describe(ClassBuilder<StuntLevelDialogs>& c);

  void NextButtonClicked();
  void HomeButtonClicked();
  void RestartButtonClicked();

 private:
  void leavePlay();
};

}  // namespace busline
