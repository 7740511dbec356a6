/*
 * Runs the start-up screen as a chain of timed steps: awake() picks the path, the picture steps
 * queue one another through invoke(), and openSplash() ends the chain by loading the next scene.
 * The saved consent flag decides whether the chain starts in awake() or waits for
 * On_AgreeButton(). A non-zero skipFromFrame_ also marks the pictures as running, so update()
 * ignores input before and after them.
 */
#include "menus/start_image_controller.h"

#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/image.h"
#include "state/advertising.h"
#include "state/game_settings.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

namespace {

constexpr int kSplashBuildIndex = 1;

bool playerHasAgreed(const Store& store) { return keys::GDPRConsentAd.read(store) == 1; }

}  // namespace

void StartImagecontroller::describe(ClassBuilder<StartImagecontroller>& c) {
  c.field("startimage", &StartImagecontroller::startimage)
      .field("AddLoder", &StartImagecontroller::AddLoder)
      .field("PrivacyObj", &StartImagecontroller::PrivacyObj)
      .field("NativeBan", &StartImagecontroller::NativeBan)
      .field("GameImg", &StartImagecontroller::GameImg)
      .method("On_AgreeButton", &StartImagecontroller::On_AgreeButton)
      .method("On_PrivacyButton", &StartImagecontroller::On_PrivacyButton)
      .method("On_NativeBanRun", &StartImagecontroller::On_NativeBanRun)
      .method("companyimagefadein", &StartImagecontroller::companyimagefadein)
      .method("load_gameimage", &StartImagecontroller::load_gameimage)
      .method("gameimagefadein", &StartImagecontroller::gameimagefadein);
}

void StartImagecontroller::awake() {
  // The counter is static, so it outlives this scene's object. On a repeat visit skipFromFrame_
  // stays 0 and no tap can start a second load.
  if (firstcount != 0) {
    // Back on the start-up screen in the same launch: straight on to the splash.
    engine().scenes().loadAsync(kSplashBuildIndex);
    return;
  }
  ++firstcount;
  if (playerHasAgreed(store())) runPictureSequence();
  // Otherwise the consent panel stays as the scene shows it, waiting for Agree.
}

void StartImagecontroller::start() {
  // Covers a player whose consent is already saved; On_AgreeButton() does the same for a fresh
  // one.
  if (playerHasAgreed(store())) Advertising::instance().initialize();
}

void StartImagecontroller::update() {
  if (skipFromFrame_ == 0 || time().frameCount() < skipFromFrame_) return;
  if (!playerAskedToSkip()) return;
  // Drops the pending picture step, which would otherwise still fire and end in a second load of
  // the splash.
  cancelInvoke();
  setPictureTrigger("fadein");
  openSplash();
}

bool StartImagecontroller::playerAskedToSkip() const {
  const Input& input = engine().input();
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    if (input.keyWentDown(static_cast<Key>(k))) return true;
  for (const FingerEvent& event : input.fingerEvents())
    if (event.phase == FingerPhase::Down) return true;
  return false;
}

void StartImagecontroller::openSplash() {
  // Cleared first, so further taps during the asynchronous load start nothing.
  skipFromFrame_ = 0;
  engine().scenes().loadAsync(kSplashBuildIndex);
}

void StartImagecontroller::On_AgreeButton() {
  keys::GDPRConsentAd.write(store(), 1);
  Advertising::instance().initialize();
  runPictureSequence();
}

void StartImagecontroller::On_PrivacyButton() { engine().device().openUrl(gameSettings().privacyPolicy); }

void StartImagecontroller::On_NativeBanRun() { setShown(NativeBan, true); }

void StartImagecontroller::runPictureSequence() {
  setShown(PrivacyObj, false);
  setShown(startimage, true);
  setShown(AddLoder, true);
  setPictureTrigger("fadeout");
  invoke("companyimagefadein", kLogoShownSeconds);
  // A sequence started in frame 120 can be skipped from frame 121 on.
  skipFromFrame_ = time().frameCount() + 1;
}

void StartImagecontroller::companyimagefadein() {
  setPictureTrigger("fadein");
  invoke("load_gameimage", kGapBeforeTitleSeconds);
}

void StartImagecontroller::load_gameimage() {
  // The picture is swapped after its fade-away. Without a picture or an Image the timers still run
  // on, so the splash opens after the same 3 + 6 + 7 = 16 s.
  if (GameObject* picture = startimage.get()) {
    if (auto* image = picture->getComponent<Image>()) image->sprite = GameImg;
  }
  setPictureTrigger("fadeout");
  invoke("gameimagefadein", kTitleShownSeconds);
}

void StartImagecontroller::gameimagefadein() {
  setPictureTrigger("fadein");
  openSplash();
}

void StartImagecontroller::setPictureTrigger(const char* trigger) {
  GameObject* picture = startimage.get();
  if (!picture) return;
  if (auto* animator = picture->getComponent<Animator>()) animator->setTrigger(trigger);
}

}  // namespace busline
