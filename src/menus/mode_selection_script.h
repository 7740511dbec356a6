#pragma once
// ModeSelectionScript: the mode choice ("ModeSelection"). The city career
// button stores the mode and opens the city level selection; the free-drive
// button only shows a notice for 2 s; Back opens the main menu. Both scene
// changes show the loading overlay and move its slider while the next scene
// loads.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Slider;

class ModeSelectionScript : public Component {
 public:
  static void describe(ClassBuilder<ModeSelectionScript>& c);

  Ref<GameObject> loading;     // loading overlay
  Ref<GameObject> TextEnable;  // the free-drive notice
  Ref<Slider> slider;          // loading slider inside the overlay, 0..100

  static constexpr int kCityCareerMode = 2;
  static constexpr float kNoticeSeconds = 2.0f;

  void StuntMode();
  void cityStuntMode();
  void backbuttonclicked();
  void WaitForTextFalse();
};

}  // namespace busline
