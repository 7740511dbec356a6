#pragma once
// LevelSummary: on the complete dialog, beside the reward, the time the
// player had left and the passengers delivered (one at each stop of the
// level and one at the final stop), filled in when the dialog is shown.

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class Scene;
class Text;

class LevelSummary : public Component {
 public:
  static void describe(ClassBuilder<LevelSummary>& c);

  Ref<Text> timeLeftText;
  Ref<Text> passengersText;

  void onEnable() override;
};

// The passengers a level's stops deliver: one at each stop, the final stop too.
// Counted when the level starts: served stops are gone by the end.
int passengersOfTheLevel(const Scene& scene);

}  // namespace busline
