#pragma once
// The objective dialog shown when a level opens. Its OK releases the bus
// (clears the vehicle pause flag) and starts play: ObjectiveDialogScript
// through the countdown on "Canvas", ObjectiveFreeMode (free drive) at once.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class ObjectiveDialogScript : public Component {
 public:
  static void describe(ClassBuilder<ObjectiveDialogScript>& c);

  Ref<GameObject> ObjectiveDialog;

  void ShowObjectiveDialog();
  void HideObjectiveDialog();
  void OkButtonClicked();
};

class ObjectiveFreeMode : public Component {
 public:
  static void describe(ClassBuilder<ObjectiveFreeMode>& c);

  Ref<GameObject> ObjectiveDialog;

  void ShowObjectiveDialog();
  void HideObjectiveDialog();
  void OkButtonClicked();
};

// Lets the driven vehicle move: clears the pause flag of the vehicle pause
// component found in the scene (the shown bus's).
void releaseDrivenVehicle(Scene& scene);

}  // namespace busline
