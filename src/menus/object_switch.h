#pragma once
// ObjectSwitch: lets a button show or hide objects that no handler of the
// screen opens (the main menu's rate dialog, the garage's video offer close
// button). Scene fields: show, hide (lists of objects). Bound method: Switch,
// which shows the first list and hides the second.

#include <vector>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class ObjectSwitch : public Component {
 public:
  static void describe(ClassBuilder<ObjectSwitch>& c);

  std::vector<Ref<GameObject>> show;
  std::vector<Ref<GameObject>> hide;

  void Switch();
};

}  // namespace busline
