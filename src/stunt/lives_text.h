#pragma once
// LivesText, on a HUD text: shows the lives the driven vehicle has left
// ("LIVES 3"), as its fall script counts them.

#include <string>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class StuntFailScript;

class LivesText : public Component {
 public:
  static void describe(ClassBuilder<LivesText>& c);

  std::string caption = "LIVES ";

  void update() override;

 private:
  Ref<StuntFailScript> lives_;
  int shown_ = -1;
};

}  // namespace busline
