/*
 * Cycles the menu pictures from one repeating timed call that hides all four and then shows one,
 * with the number of the next picture kept between calls.
 */
#include "menus/main_menu_animation_script.h"

#include <array>

#include "platform/registry.h"
#include "platform/time.h"
#include "state/scene_chores.h"

namespace busline {

void MainMenuAnimationScript::describe(ClassBuilder<MainMenuAnimationScript>& c) {
  c.field("img1", &MainMenuAnimationScript::img1)
      .field("img2", &MainMenuAnimationScript::img2)
      .field("img3", &MainMenuAnimationScript::img3)
      .field("img4", &MainMenuAnimationScript::img4)
      .method("playAnimation", &MainMenuAnimationScript::playAnimation);
}

void MainMenuAnimationScript::start() {
  // The repeat counts game time, so a time scale left at 0 by an earlier scene would hold the
  // cycle still.
  time().setTimeScale(1.0f);
  currentImg_ = 1;
  invokeRepeating("playAnimation", 0.0f, kSecondsPerPicture);
}

void MainMenuAnimationScript::playAnimation() {
  const std::array<const Ref<GameObject>*, 4> pictures{&img1, &img2, &img3, &img4};
  for (const auto* picture : pictures) setShown(*picture, false);
  // currentImg_ counts from 1 and the array from 0. After picture 4 the counter reaches 5 and
  // wraps to 1, so the index stays within 0 to 3.
  setShown(*pictures[static_cast<size_t>(currentImg_ - 1)], true);
  ++currentImg_;
  if (currentImg_ > 4) currentImg_ = 1;
}

}  // namespace busline
