#pragma once
// PauseMenuScript: the pause dialog. It freezes the game (time scale 0)
// while open, resumes, restarts the level or goes home, and holds the choice
// of steering scheme: its two options switch the play screen's steering
// controls at once and store the choice in "Controls".

#include "platform/component.h"
#include "state/statics.h"

namespace busline {

template <class T>
class ClassBuilder;

class PauseMenuScript : public Component, public PauseMenuScriptStatics {
 public:
  static void describe(ClassBuilder<PauseMenuScript>& c);

  Ref<GameObject> PauseDialog;
  Ref<GameObject> buttonsTick;
  Ref<GameObject> steeringTick;
  // The play screen's steering controls; when unset, the level controller's
  // entries 0, 1 (buttons) and 2 (wheel).
  Ref<GameObject> LeftButton;
  Ref<GameObject> RightButton;
  Ref<GameObject> Steering;

  void PauseButtonClicked();
  void ResumeButtonClicked();
  void RestartButtonClicked();
  void HomeButtonClicked();
  void ButtonsOptionClicked();
  void SteeringOptionClicked();
  void ShowPauseDailog();
  void HidePauseDialog();

  // The shared flag, as scene data and scenario scripts read it.
  bool pausedFlag() const { return isGamePaused; }
  void setPausedFlag(bool paused) { isGamePaused = paused; }

  void start() override;

 private:
  void showSteering(bool buttons);
  Ref<GameObject> steeringControl(const Ref<GameObject>& bound, size_t entry) const;
};

}  // namespace busline
