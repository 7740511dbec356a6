#pragma once
// BreakBarriersScript: knocks over a barrier ("barrier") that its object
// hits: the barrier falls under physics, tipped forward, and reacts once.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class BreakBarriersScript : public Component {
 public:
  static constexpr float kTipDegrees = 330.0f;
  static constexpr float kPush = 0.0001f;  // a token push: gravity does the rest

  static void describe(ClassBuilder<BreakBarriersScript>& c);

  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace busline
