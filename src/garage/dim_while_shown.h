#pragma once
// DimWhileShown: greys its object's image while another object is shown (the
// garage's SELECT while the "locked" sign is up), and gives the image its own
// colour back when that object is hidden. The button keeps working.
//
// Fields: whileShown (the object watched), dimming (0..1 share of the colour
// kept; 0.45).

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;

class DimWhileShown : public Component {
 public:
  static void describe(ClassBuilder<DimWhileShown>& c);

  Ref<GameObject> whileShown;
  float dimming = 0.45f;

  void start() override;
  void update() override;

 private:
  Vec4 ownColour_{1.0f};
  bool dimmed_ = false;
};

}  // namespace busline
