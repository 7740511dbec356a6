#pragma once
// PauseKey: beside the pause menu, the back key (Escape) opens the pause
// dialog while the level is being played and closes it again, as the pause
// and resume buttons do. It does nothing before the countdown has ended,
// once the level is over, or while the pause button is hidden (on foot,
// parked at a stop).

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;

class PauseKey : public Component {
 public:
  static void describe(ClassBuilder<PauseKey>& c);

  Ref<GameObject> pauseButton;

  void update() override;
};

}  // namespace busline
