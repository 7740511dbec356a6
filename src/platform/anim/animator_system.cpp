#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace busline {

void AnimatorSystem::beforeUpdate(Engine& engine) { view_.refresh(engine); }

void AnimatorSystem::sceneUnloading(Engine& /*engine*/, Scene& /*scene*/) { view_.clear(); }

void AnimatorSystem::afterUpdate(Engine& engine) {
  // Again: a script may have switched cameras during the update.
  view_.refresh(engine);
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  // A copy: a clip that hides an object disables the animators under it,
  // which leave the list while it is walked.
  const std::vector<Ref<Animator>> running = animators_;
  const float gameSeconds = engine.time().deltaTime();
  for (const Ref<Animator>& animator : running) {
    if (animator && animator->isActiveAndEnabled()) {
      animator->advance(gameSeconds, view_.sees(animator->gameObject().position()));
    }
  }
}

void AnimatorSystem::add(Animator& animator) {
  const Ref<Animator> ref(&animator);
  if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimatorSystem::remove(Animator& animator) {
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.get() == &animator; });
}

}  // namespace busline
