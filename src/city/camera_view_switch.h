#pragma once
// CameraViewSwitch: beside the driving camera's FollowCamera, it keeps the
// player's choice of view (follow, driver's seat, high) in "CameraView".
// The view is taken from the store when the level starts and whenever the
// store changes it (the settings panel), and the camera button's NextView
// moves on to the next view and keeps it.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class CameraViewSwitch : public Component {
 public:
  static void describe(ClassBuilder<CameraViewSwitch>& c);

  void NextView();

  void start() override;
  void update() override;

 private:
  void apply(int view);

  int shown_ = -1;
};

}  // namespace busline
