#pragma once
// LivesText, on a HUD text: shows the lives the driven vehicle has left
// ("LIVES 3", the text "stunt.lives" of the table of texts), as its fall
// script counts them.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class StuntFailScript;

class LivesText : public Component {
 public:
  static void describe(ClassBuilder<LivesText>& c);

  void update() override;

 private:
  Ref<StuntFailScript> lives_;
  int shown_ = -1;
};

}  // namespace busline
