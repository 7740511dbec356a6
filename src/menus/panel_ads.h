#pragma once
// Advertising on panels. Vexa_LoadingAd and Vexa_PanelAds each own one banner
// view of the advertising service: while their panel is shown it carries the
// big-banner placement, once the panel is hidden the small-banner one.
// Vexa_LoadingAd also asks for an interstitial each time its panel is shown,
// and takes its banner away when it is destroyed; Vexa_PanelAds leaves its
// small banner up.
//
// Scene fields: BigBan_place, SmartBan_place (placement names such as
// "Default", "MainMenu" or their numbers; "Default" unless set).

#include "platform/component.h"
#include "state/advertising.h"

namespace busline {

template <class T>
class ClassBuilder;

class Vexa_PanelAds : public Component {
 public:
  static void describe(ClassBuilder<Vexa_PanelAds>& c);

  AdPlacement BigBan_place = Default;
  AdPlacement SmartBan_place = Default;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  BannerView bannerView() const { return bannerView_; }

 private:
  BannerView bannerView_ = 0;
};

class Vexa_LoadingAd : public Component {
 public:
  static void describe(ClassBuilder<Vexa_LoadingAd>& c);

  AdPlacement BigBan_place = Default;
  AdPlacement SmartBan_place = Default;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  BannerView bannerView() const { return bannerView_; }

 private:
  BannerView bannerView_ = 0;
};

}  // namespace busline
