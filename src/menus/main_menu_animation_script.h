#pragma once
// MainMenuAnimationScript: the main menu's picture cycle. Four pictures take
// turns, each shown for 6 s of game time, img1 first.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class MainMenuAnimationScript : public Component {
 public:
  static void describe(ClassBuilder<MainMenuAnimationScript>& c);

  Ref<GameObject> img1;
  Ref<GameObject> img2;
  Ref<GameObject> img3;
  Ref<GameObject> img4;

  static constexpr float kSecondsPerPicture = 6.0f;

  void start() override;
  void playAnimation();

  int currentImg() const { return currentImg_; }

 private:
  int currentImg_ = 1;  // number of the picture shown next, 1 to 4
};

}  // namespace busline
