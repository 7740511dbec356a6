#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace busline {

namespace {

// Sleepers are looked at a sixteenth a frame besides when the view changes,
// for those carried into view by their object (a driver in a car). What the
// sweep looks for reaches as far as that object may travel meanwhile.
constexpr std::size_t kSweepFrames = 16;
constexpr float kSleeperTravel = 15.0f;  // metres in kSweepFrames frames

}  // namespace

void AnimatorSystem::beforeUpdate(Engine& engine) { view_.refresh(engine); }

void AnimatorSystem::sceneUnloading(Engine& /*engine*/, Scene& /*scene*/) {
  view_.clear();
  // Back in the list of refs, which outlive their animators safely.
  while (!sleepers_.empty()) wake(*sleepers_.back());
}

void AnimatorSystem::afterUpdate(Engine& engine) {
  // Again: a script may have switched cameras during the update.
  view_.refresh(engine);
  if (view_.generation() != lookedAt_) {
    lookedAt_ = view_.generation();
    wakeSeen(0, 1, ViewRange::kFigureExtent);
  } else if (!sleepers_.empty()) {
    wakeSeen(sweep_++ % kSweepFrames, kSweepFrames, ViewRange::kFigureExtent + kSleeperTravel);
  }
  // A copy: a clip that hides an object disables the animators under it,
  // which leave the list while it is walked.
  const std::vector<Ref<Animator>> running = animators_;
  const float gameSeconds = engine.time().deltaTime();
  for (const Ref<Animator>& ref : running) {
    Animator* animator = ref.get();
    if (!animator || !animator->isActiveAndEnabled() || animator->sleepIndex_ >= 0) continue;
    const bool seen = view_.sees(animator->gameObject().position());
    if (animator->advance(gameSeconds, seen) && !seen) sleep(*animator, gameSeconds);
  }
  std::erase_if(animators_, [](const Ref<Animator>& ref) {
    Animator* a = ref.get();
    if (a && a->sleepIndex_ < 0) return false;
    if (a) a->listed_ = false;
    return true;
  });
  clock_ += gameSeconds;
}

// Every `step`th sleeper from `from` that may be seen wakes. Waking moves the
// last sleeper into the woken one's place: that place is looked at again.
void AnimatorSystem::wakeSeen(std::size_t from, std::size_t step, float extent) {
  for (std::size_t i = from; i < sleepers_.size();) {
    Animator& animator = *sleepers_[i];
    if (view_.sees(animator.gameObject().position(), extent)) {
      wake(animator);
      if (step == 1) continue;
    }
    i += step;
  }
}

void AnimatorSystem::sleep(Animator& animator, float frameSeconds) {
  // Its clock has this frame already.
  animator.sleptAt_ = clock_ + frameSeconds;
  animator.sleepIndex_ = static_cast<int>(sleepers_.size());
  sleepers_.push_back(&animator);  // it leaves the frame-by-frame list at the end of the frame's pass
}

void AnimatorSystem::wake(Animator& animator) {
  const auto index = static_cast<std::size_t>(animator.sleepIndex_);
  if (animator.sleepIndex_ < 0 || index >= sleepers_.size() || sleepers_[index] != &animator) return;
  sleepers_[index] = sleepers_.back();
  sleepers_[index]->sleepIndex_ = static_cast<int>(index);
  sleepers_.pop_back();
  animator.sleepIndex_ = -1;
  if (AnimatorStateMachine* m = animator.machine_.get()) m->advanceTime(static_cast<float>(clock_ - animator.sleptAt_));
  if (!animator.listed_) animators_.push_back(Ref<Animator>(&animator));
  animator.listed_ = true;
}

float AnimatorSystem::sleptSeconds(const Animator& animator) const {
  return animator.sleepIndex_ < 0 ? 0.0f : static_cast<float>(clock_ - animator.sleptAt_);
}

void AnimatorSystem::add(Animator& animator) {
  const Ref<Animator> ref(&animator);
  if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
  animator.listed_ = true;
}

void AnimatorSystem::remove(Animator& animator) {
  wake(animator);
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.get() == &animator; });
  animator.listed_ = false;
}

}  // namespace busline
