#pragma once
// RateUS and MoreGames turn the button on their own object into the
// advertising service's rate-us and more-apps links. The listener is added
// when the component starts; the button's other listeners stay.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Button;

class RateUS : public Component {
 public:
  static void describe(ClassBuilder<RateUS>& c);
  void start() override;

 private:
  Ref<Button> button_;
};

class MoreGames : public Component {
 public:
  static void describe(ClassBuilder<MoreGames>& c);
  void start() override;

 private:
  Ref<Button> button_;
};

}  // namespace busline
