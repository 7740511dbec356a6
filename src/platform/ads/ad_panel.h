#pragma once
// AdPanel: sits on an ad panel's root and forwards its close button, and a
// tap on a promotion that leads somewhere in the game, to the ad service.

#include <string>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class LocalAdService;

class AdPanel : public Component {
 public:
  enum class Kind { Interstitial, RewardedVideo, Banner };

  static void describe(ClassBuilder<AdPanel>& c);

  void CloseButtonClicked();
  void PromotionClicked();

  Kind kind = Kind::Interstitial;
  LocalAdService* service = nullptr;  // outlives the scene's objects
  std::string link;                   // where the promotion leads; empty for nowhere
};

}  // namespace busline
