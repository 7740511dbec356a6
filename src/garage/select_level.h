#pragma once
// Select_level: the stunt course lists of the three environments (sunny,
// rainy, snow), shown by the stunt garage's environment choice. Each list is a
// scroll view of course buttons; each button's child 0 is its highlight and
// child 1 its lock image, which lies over the button and takes its touches
// while the course is closed. At start every list opens courses 0 to its
// open-level key ("Locksunny", "Lockrainy", "Locksnow"), highlights the
// highest open one and scrolls to the page of the course chosen last there
// ("Current_StuntRamp", "Current_StuntRampRainy", "Current_StuntRampSnow").
// A tap highlights a course; Play stores it for the environment in "MyMode",
// shows the garage's loading overlay and loads "GamePlay" 1 s later.
//
// When "GamePlay" cannot be loaded the overlay goes away again, the list stays
// usable, `CourseNotice` says so for 2.5 s and the log says why.
//
// The garage's panels are reached through MyCarSelection::ins_Gun.

#include <optional>
#include <vector>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class ScrollView;

class Select_level : public Component {
 public:
  static void describe(ClassBuilder<Select_level>& c);

  static constexpr float kSceneChangeDelaySeconds = 1.0f;
  static constexpr float kNoticeSeconds = 2.5f;
  // The y of every scrolled list's content.
  static constexpr float kScrollY = -5.90061e-5f;

  int Selectlevels = 0;  // course chosen in this visit
  std::vector<Ref<GameObject>> LevelsSunny;
  std::vector<Ref<GameObject>> LevelsRainy;
  std::vector<Ref<GameObject>> LevelsSnow;
  Ref<GameObject> mode2lock;  // lock image of the rainy environment
  Ref<GameObject> mode3lock;  // lock image of the snow environment
  Ref<ScrollView> Scroller;
  Ref<ScrollView> Scrollerrainy;
  Ref<ScrollView> Scrollersnow;
  Ref<GameObject> CourseNotice;  // shown when the course cannot be loaded

  void start() override;

  void Select_levels(int mylevel);
  void Next_Scene();
  void Scneechange();
  void Back();
  void HideCourseNotice();

  // The content x that shows the page of course `lastChoice`; none below 4 or from 30 on.
  static std::optional<float> scrollXFor(int lastChoice);

 private:
  const std::vector<Ref<GameObject>>* buttonsOf(int environment) const;
  void openLevels(const std::vector<Ref<GameObject>>& buttons, int highestOpen);
  void focus(const std::vector<Ref<GameObject>>& buttons, int level);
  void scroll(const Ref<ScrollView>& list, int lastChoice);
  void courseCannotLoad();
};

}  // namespace busline
