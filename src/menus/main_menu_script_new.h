#pragma once
// MainMenuScriptNew: the main menu. Play opens the mode selection; the quit
// dialog asks before the game ends (the back key opens it too); the rate,
// store-page, maker-page and privacy buttons open their addresses.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class MainMenuScriptNew : public Component {
 public:
  static void describe(ClassBuilder<MainMenuScriptNew>& c);

  Ref<GameObject> MainMenuButtons;
  Ref<GameObject> RateUsDialog;
  Ref<GameObject> ExitDialog;
  Ref<GameObject> fpschecker;

  // How long the frame-rate check stays up on the very first main menu, seconds of game time.
  static constexpr float kFrameRateCheckSeconds = 13.0f;

  void start() override;
  void update() override;

  void PlayButtonClicked();
  void ShowExitDialog();
  void QuitButtonClicked();
  void YesButtonClicked();
  void NoButtonClicked();
  void LaterButtonClicked();
  void LikeButtonClicked();
  void NewGameButtonClicked();
  void MoreAppsButtonClicked();
  void PrivacyButtonClicked();

  // The delayed call of the first run; it also writes the default graphics
  // quality from the frame rate measured until then.
  void HideFpsChecker();

 private:
  void click();
  void chooseGraphicsQuality();
};

}  // namespace busline
