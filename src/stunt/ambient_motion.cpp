/*
 * These behaviours act on the object they sit on, found through gameObject(), or on an object a
 * scene field names. Per-frame ones scale their turn by deltaTime(), so the time scale that
 * slowmotiontest sets slows them too.
 */
#include "stunt/ambient_motion.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "state/scene_chores.h"

namespace busline {

void slowmotiontest::describe(ClassBuilder<slowmotiontest>& /*c*/) {}

void slowmotiontest::start() { time().setTimeScale(1.0f); }

void slowmotiontest::update() {
  // The test is for exactly 1, so a pause at 0 or another scale set elsewhere is kept, while a
  // reset to 1 is halved again on the next update.
  if (time().timeScale() == 1.0f) time().setTimeScale(kSlowScale);
}

void buttonRotate::describe(ClassBuilder<buttonRotate>& /*c*/) {}

void buttonRotate::update() { gameObject().rotate({0.0f, 0.0f, kDegreesPerSecond * time().deltaTime()}); }

void TubeRotation::describe(ClassBuilder<TubeRotation>& c) { c.field("Tube", &TubeRotation::Tube); }

void TubeRotation::update() { gameObject().rotate({kDegreesPerSecond * time().deltaTime(), 0.0f, 0.0f}); }

void BillBoard::describe(ClassBuilder<BillBoard>& /*c*/) {}

void BillBoard::update() {
  // The tag is looked up each frame, so a replaced camera is picked up; with none, the last
  // rotation stays.
  if (GameObject* camera = scene().findWithTag("MainCamera")) gameObject().setRotation(camera->rotation());
}

void offme::describe(ClassBuilder<offme>& c) { c.method("offnow", &offme::offnow); }

// The delayed call goes by name, so this string and the one in describe() have to stay the same.
void offme::onEnable() { invoke("offnow", kShownSeconds); }

void offme::offnow() { gameObject().setActive(false); }

void testanimator::describe(ClassBuilder<testanimator>& /*c*/) {}

void testanimator::start() {
  if (auto* animator = gameObject().getComponent<Animator>()) animator->speed = kPlaybackSpeed;
}

void dolphinsound::describe(ClassBuilder<dolphinsound>& c) {
  c.field("source", &dolphinsound::source).method("PlaySound", &dolphinsound::PlaySound);
}

void dolphinsound::PlaySound() {
  if (GameObject* object = source.get()) {
    if (auto* audio = object->getComponent<AudioSource>()) audio->play();
  }
}

void TestScript::describe(ClassBuilder<TestScript>& c) {
  c.field("path", &TestScript::path).method("buttonClicked", &TestScript::buttonClicked);
}

void TestScript::buttonClicked() { setShown(path, true); }

}  // namespace busline
