#pragma once
// AdPanel: sits on an ad panel's root and forwards its close button to the
// ad service.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class LocalAdService;

class AdPanel : public Component {
 public:
  enum class Kind { Interstitial, RewardedVideo };

  static void describe(ClassBuilder<AdPanel>& c);

  void CloseButtonClicked();

  Kind kind = Kind::Interstitial;
  LocalAdService* service = nullptr;  // outlives the scene's objects
};

}  // namespace busline
