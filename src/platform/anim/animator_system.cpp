#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/engine.h"

namespace busline {

void AnimatorSystem::afterUpdate(Engine& engine) {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  // A copy: a clip that hides an object disables the animators under it,
  // which leave the list while it is walked.
  const std::vector<Ref<Animator>> running = animators_;
  const float gameSeconds = engine.time().deltaTime();
  for (const Ref<Animator>& animator : running) {
    if (animator && animator->isActiveAndEnabled()) animator->advance(gameSeconds);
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
