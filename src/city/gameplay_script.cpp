/*
 * Runs one level from the first layout of the controls to the end dialog. Control passes from
 * awake, which registers the shared instance and lays out steering, to start, which resets the run
 * and fills the clock, and then to update, which counts down once isGameStarted is set. Completion
 * and failure both pass through endRun, so whichever comes first pays or fails and the other does
 * nothing. The shared flags isGameStarted and isGameComplete gate the timer, while the private
 * runEnded_ guards the payout.
 */
#include "city/gameplay_script.h"

#include "city/level_summary.h"
#include "city/pause_menu_script.h"
#include "city/scene_helpers.h"
#include "city/level_clock.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "state/achievements.h"
#include "state/analytics.h"
#include "state/progress_keys.h"

namespace busline {

void GameplayScript::describe(ClassBuilder<GameplayScript>& c) {
  // ShowAdGameComplete invokes ShowGameComplete by the text of its name, so that text and the name
  // given here must change together.
  c.field("GameButtons", &GameplayScript::GameButtons)
      .field("TimeText", &GameplayScript::TimeText)
      .field("LevelTime", &GameplayScript::LevelTime)
      .field("LevelReward", &GameplayScript::LevelReward)
      .field("GameCompleteDialog", &GameplayScript::GameCompleteDialog)
      .field("GameFailDialog", &GameplayScript::GameFailDialog)
      .field("RewardText", &GameplayScript::RewardText)
      .field("completeText", &GameplayScript::completeText)
      .field("pausedialouge", &GameplayScript::pausedialouge)
      .field("nitrobutton", &GameplayScript::nitrobutton)
      .field("resetbutton", &GameplayScript::resetbutton)
      .field("check", &GameplayScript::check)
      .field("nitrobuttonsound", &GameplayScript::nitrobuttonsound)
      .property<float>("currentTime", &GameplayScript::currentTime, &GameplayScript::setCurrentTime)
      .property<bool>("isGameStarted", &GameplayScript::startedFlag, &GameplayScript::setStartedFlag)
      .property<bool>("isGameComplete", &GameplayScript::completeFlag, &GameplayScript::setCompleteFlag)
      .method("ShowGameComplete", &GameplayScript::ShowGameComplete)
      .method("ShowAdGameComplete", &GameplayScript::ShowAdGameComplete)
      .method("ShowAdGamefail", &GameplayScript::ShowAdGamefail)
      .method("ShowGameOver", &GameplayScript::ShowGameOver)
      .method("HideGameButtons", &GameplayScript::HideGameButtons)
      .method("ShowGameButtons", &GameplayScript::ShowGameButtons)
      .method("NitroButtonClickedDown", &GameplayScript::NitroButtonClickedDown)
      .method("NitroButtonClickedUp", &GameplayScript::NitroButtonClickedUp)
      .method("pausebuttonclicked", &GameplayScript::pausebuttonclicked);
}

// Runs before any script of the scene starts.
void GameplayScript::awake() {
  instance = this;
  // The layout takes in GameButtons before the first scheme is applied; the other way round, apply
  // would work on a layout that has captured nothing.
  steering_.capture(GameButtons);
  applyStoredScheme();
}

void GameplayScript::start() {
  const int mode = keys::SelectedMode.read(store());
  // Any mode other than 1 or 2 leaves the nitro button and bar as the scene has them.
  if (mode == 2) {
    setShown(nitrobutton, false);
  } else if (mode == 1) {
    setShown(nitrobutton, true);
    setShown(scene().find("nitrobar"), false);
  }
  resetForLevelStart();
  runEnded_ = false;
  // A time set through setCurrentTime before this point is overwritten.
  currentTime_ = LevelTime;
  passengers_ = passengersOfTheLevel(scene());
}

void GameplayScript::update() {
  runLevelTimer();
  showGamePlayAd();
}

void GameplayScript::runLevelTimer() {
  // With check off the level has no time limit: the clock stands still and cannot fail the run.
  if (!check || !isGameStarted) return;
  const bool paused = PauseMenuScript::isGamePaused;
  if (currentTime_ > 0.0f && !paused) {
    // Failing waits for a later frame: with 0.01 s left, a frame of 0.02 s leaves -0.01, and the
    // next unpaused frame takes the other branch and calls ShowGameOver.
    currentTime_ -= time().deltaTime();
    if (TimeText) TimeText->text = ToMinuteSeconds(currentTime_);
  } else if (!isGameComplete && currentTime_ <= 0.0f && !paused) {
    ShowGameOver();
  }
}

// The in-game promotion shows only while no dialog covers the play screen.
void GameplayScript::showGamePlayAd() {
  // Found by name once; looked up again only if it goes away.
  if (!gamePlayAd_) gamePlayAd_ = scene().find("GamePlayAd");
  GameObject* ad = gamePlayAd_.get();
  if (!ad || ad->childCount() == 0) return;
  const bool dialogOpen = isShown(GameCompleteDialog) || isShown(GameFailDialog) || isShown(pausedialouge);
  setShown(ad->child(0), !dialogOpen);
}

void GameplayScript::applyStoredScheme() {
  steering_.apply(GameButtons, steeringSchemeFromStore(keys::Controls.read(store())));
}

// A run ends once: the first of complete and fail wins, and later calls of
// either (a passenger reaching the final stop behind the fail dialog, a
// finale run twice) neither pay nor open another dialog.
bool GameplayScript::endRun() {
  // The shared isGameComplete would not do as the guard, since setCompleteFlag lets scene data and
  // scripts set it without a payout having happened.
  if (runEnded_) return false;
  runEnded_ = true;
  return true;
}

int GameplayScript::payCityLevel(Store& progress) {
  const int highest = keys::totalLevels.read(progress);
  const int current = keys::CurrentLevel.read(progress);
  const int cash = keys::UserCash.read(progress);
  keys::UserCash.write(progress, cash + LevelReward);
  // Only finishing the highest unlocked level opens another. With totalLevels at 5, finishing
  // level 5 makes it 6, while replaying level 3 leaves it at 5 but still pays LevelReward.
  if (highest == current) keys::totalLevels.write(progress, highest + 1);
  Achievements::levelCompleted(progress, LevelReward);
  return LevelReward;
}

void GameplayScript::ShowGameComplete() {
  if (!endRun()) return;
  setShown(completeText, false);
  Store& progress = store();
  // A payForCompletion replaces the city rule whole, so the unlock and the achievement call of
  // payCityLevel are then its own business.
  const int reward = payForCompletion ? payForCompletion(progress) : payCityLevel(progress);
  if (RewardText) RewardText->text = std::to_string(reward);

  isGameComplete = true;
  HideGameButtons();
  setShown(GameCompleteDialog, true);
  stopSoundOn(scene(), "GPSound");
  playSoundOn(scene(), "LevelCompleteSound");
  // The level number is read after payment, so under the city rule a first finish of level 5 logs
  // 6.
  Analytics::logEvent("LevelComplete", keys::totalLevels.read(progress, 0));
}

// The run stays open during these two seconds. If the time runs out meanwhile, ShowGameOver ends
// it first and the delayed call does nothing.
void GameplayScript::ShowAdGameComplete() { invoke("ShowGameComplete", 2.0f); }

void GameplayScript::ShowAdGamefail() { ShowGameOver(); }

void GameplayScript::ShowGameOver() {
  if (!endRun()) return;
  // The flag means that the run is over, not that it was won; it also keeps runLevelTimer from
  // calling here again on each frame.
  isGameComplete = true;
  HideGameButtons();
  setShown(GameFailDialog, true);
  hideMusicThatPlays();
  playSoundOn(scene(), "LevelFailsound");
  Analytics::logEvent("GameOver", keys::totalLevels.read(store(), 0));
}

// The music manager (stunt and free-drive scenes) plays the entry `Sounds` of
// its `GameSounds`; it is reached by class name, as it belongs to those scenes.
void GameplayScript::hideMusicThatPlays() {
  Component* music = findComponentByClass(scene(), "SoundManager");
  if (!music) return;
  const Value sounds = readField(*music, "GameSounds");
  int playing = 0;
  const auto* list = sounds.tryAs<Value::List>();
  // Either field missing its expected type leaves the music alone.
  if (!list || !readField(*music, "Sounds").toInt(playing)) return;
  // The index comes from another component's data, so it is checked before use: a list of 3
  // accepts 0 to 2.
  if (playing < 0 || playing >= static_cast<int>(list->size())) return;
  if (const auto* object = (*list)[static_cast<size_t>(playing)].tryAs<Ref<GameObject>>()) setShown(*object, false);
}

void GameplayScript::HideGameButtons() {
  for (const auto& control : GameButtons) setShown(control, false);
}

void GameplayScript::ShowGameButtons() {
  for (const auto& control : GameButtons) setShown(control, true);
  // The loop also turns on steering controls that the chosen scheme does not use, so the scheme
  // has to be applied last.
  applyStoredScheme();
}

void GameplayScript::ShowDrivingControlsAfterCountdown() {
  for (const auto& control : GameButtons) setShown(control, true);
  // The size check lets a scene with eight or fewer controls pass; only a ninth entry is hidden
  // again.
  if (kHiddenAfterCountdown < GameButtons.size()) setShown(GameButtons[kHiddenAfterCountdown], false);
  applyStoredScheme();
}

void GameplayScript::NitroButtonClickedDown() {
  // The nitro component is reached by class and method name, and a scene without one still plays
  // the sound.
  if (Component* nitro = findComponentByClass(scene(), "VehicleNitro")) callMethod(*nitro, "NitroButtonClickedDown1", {});
  if (nitrobuttonsound) nitrobuttonsound->play();
}

void GameplayScript::NitroButtonClickedUp() {
  if (Component* nitro = findComponentByClass(scene(), "VehicleNitro")) callMethod(*nitro, "NitroButtonClickedUp1", {});
  if (nitrobuttonsound) nitrobuttonsound->stop();
}

void GameplayScript::pausebuttonclicked() {
  playButtonClick(scene());
  // Volume and time scale belong to the engine, not to this script, and are only lowered here;
  // whatever closes the dialog has to raise both again.
  engine().setVolume(0.0f);
  time().setTimeScale(0.0f);
  setShown(pausedialouge, true);
}

}  // namespace busline
