/*
 * Counts timeLeft down each frame, shows the number or "GO" and enables the matching sound, then
 * hands over to the level. The GameplayScript's buttons are hidden at the start, and CountDownEnd
 * later sets its check flag, marks the game as started and shows the driving controls.
 */
#include "city/count_down.h"

#include "city/gameplay_script.h"
#include "city/scene_helpers.h"
#include "platform/audio/audio.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "platform/ui/text.h"

namespace busline {

void CountDown::describe(ClassBuilder<CountDown>& c) {
  c.field("timeLeft", &CountDown::timeLeft)
      .field("audio3", &CountDown::audio3)
      .field("audio2", &CountDown::audio2)
      .field("audio1", &CountDown::audio1)
      .field("audiogo", &CountDown::audiogo)
      .field("text", &CountDown::text)
      .method("CountDownEnd", &CountDown::CountDownEnd);
}

void CountDown::start() {
  if (GameplayScript* level = GameplayScript::instance.get()) level->HideGameButtons();
}

void CountDown::update() {
  if (ended_) return;
  // At 0.7 count seconds per game second, each number stays for about 1.43 game seconds.
  timeLeft -= kCountRate * time().deltaTime();
  // Rounded to the nearest whole number, halves to even.
  if (text) text->showData(std::to_string(roundHalfToEven(timeLeft)));
  // The bounds are open: at exactly 2.0 no branch runs and the rounded "2" written above stands.
  if (timeLeft > 2.0f && timeLeft < 3.0f) {
    showCount("3", audio3);
  } else if (timeLeft > 1.0f && timeLeft < 2.0f) {
    showCount("2", audio2);
  } else if (timeLeft > 0.0f && timeLeft < 1.0f) {
    showCount("1", audio1);
  } else if (timeLeft <= 0.0f) {
    showCount("GO", {});
    if (text) text->showKey("hud.go");
    // Updates go on during the hold, so each frame queues another call; the first to arrive ends
    // the count and ended_ turns the rest away.
    invoke("CountDownEnd", kGoHold);
    if (audiogo) audiogo->setEnabled(true);
  }
}

void CountDown::showCount(const char* label, const Ref<AudioSource>& sound) {
  if (text) {
    text->fontSize = kCountFontSize;
    text->showData(label);
  }
  if (sound) sound->setEnabled(true);
}

void CountDown::CountDownEnd() {
  if (ended_) return;
  ended_ = true;
  for (const auto* sound : {&audio3, &audio2, &audio1, &audiogo}) {
    if (*sound) (*sound)->setEnabled(false);
  }
  if (text) setShown(&text->gameObject(), false);
  if (GameplayScript* level = GameplayScript::instance.get()) level->check = true;
  GameplayScript::isGameStarted = true;
  if (Component* music = componentByClass(gameObject(), "SoundManager")) music->setEnabled(true);
  if (GameplayScript* level = GameplayScript::instance.get()) level->ShowDrivingControlsAfterCountdown();
  setEnabled(false);
}

}  // namespace busline
