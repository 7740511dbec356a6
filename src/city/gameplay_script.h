#pragma once
// GameplayScript: the level controller every level scene carries. It lays
// out the driving controls for the stored steering scheme, counts the level
// time down once the run has started, fails the level when the time is out,
// pays the reward and unlocks the next level on completion, and opens the
// complete and fail dialogs.
//
// A run goes: created (controls laid out) -> started (statics reset, full
// time) -> running (isGameStarted, set by the countdown's end or a
// free-drive OK) -> ended (isGameComplete: complete or fail).
//
// The reward is one amount per level scene (LevelReward): the complete
// dialog shows exactly what is added to "UserCash". A mode with its own
// money and unlocks (the stunt courses) sets payForCompletion instead.
//
// A run ends once: the first of complete and fail wins, later calls of
// either do nothing, so a run pays at most once.

#include <functional>
#include <string>
#include <vector>

#include "city/steering_layout.h"
#include "platform/component.h"
#include "state/statics.h"

namespace busline {

template <class T>
class ClassBuilder;
class AudioSource;
class Store;
class Text;

class GameplayScript : public Component, public GameplayScriptStatics<GameplayScript> {
 public:
  static constexpr size_t kHiddenAfterCountdown = 8;  // an episode control, off while driving

  static void describe(ClassBuilder<GameplayScript>& c);

  // Driving controls: 0 and 1 the steering buttons, 2 the wheel, then the
  // further play-time controls.
  std::vector<Ref<GameObject>> GameButtons;
  Ref<Text> TimeText;
  float LevelTime = 120.0f;   // seconds allowed for the level
  int LevelReward = 500;      // cash paid on completion, and shown in the dialog
  Ref<GameObject> GameCompleteDialog;
  Ref<GameObject> GameFailDialog;
  Ref<Text> RewardText;
  Ref<GameObject> completeText;
  Ref<GameObject> pausedialouge;
  Ref<GameObject> nitrobutton;
  Ref<GameObject> resetbutton;
  bool check = false;         // level timer enabled
  Ref<AudioSource> nitrobuttonsound;
  // Pays for a completed run and returns the amount to show; unset: the
  // city's rule (LevelReward into "UserCash", the next level unlocked).
  std::function<int(Store&)> payForCompletion;

  // Remaining seconds of the run.
  float currentTime() const { return currentTime_; }
  // The passengers the level's stops deliver, counted at the start.
  int passengersOfTheRun() const { return passengers_; }
  void setCurrentTime(float seconds) { currentTime_ = seconds; }
  // The shared run flags, as scene data and scenario scripts read them.
  bool startedFlag() const { return isGameStarted; }
  void setStartedFlag(bool started) { isGameStarted = started; }
  bool completeFlag() const { return isGameComplete; }
  void setCompleteFlag(bool complete) { isGameComplete = complete; }

  void ShowGameComplete();
  void ShowAdGameComplete();
  void ShowAdGamefail();
  void ShowGameOver();
  void HideGameButtons();
  void ShowGameButtons();
  // The countdown's last step: every control but the episode one, steering by the stored scheme.
  void ShowDrivingControlsAfterCountdown();
  void NitroButtonClickedDown();
  void NitroButtonClickedUp();
  void pausebuttonclicked();

  void awake() override;
  void start() override;
  void update() override;

 private:
  void runLevelTimer();
  void showGamePlayAd();
  void applyStoredScheme();
  void hideMusicThatPlays();
  int payCityLevel(Store& progress);
  bool endRun();

  bool runEnded_ = false;
  float currentTime_ = 0.0f;
  int passengers_ = 0;
  SteeringLayout steering_;
  Ref<GameObject> gamePlayAd_;
};

}  // namespace busline
