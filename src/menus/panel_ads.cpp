/*
 * Ties banner advertising to the life of a panel: awake creates the banner view, and showing or
 * hiding the panel puts a different placement on that same view. Both components follow this path
 * and share one table of placement names for their scene fields.
 */
#include "menus/panel_ads.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/registry.h"

namespace busline {

namespace {

// Built on the first call and kept from then on, so the returned reference stays valid. A
// placement missing here has no name that scene data could use.
const std::vector<std::pair<std::string, int>>& placementNames() {
  static const std::vector<std::pair<std::string, int>> names{
      {"MainMenu", MainMenu},     {"SelectionScene", SelectionScene}, {"FinalScene", FinalScene},
      {"OnSuccess", OnSuccess},   {"OnFailure", OnFailure},           {"OnPause", OnPause},
      {"StoreScene", StoreScene}, {"Gameplay", Gameplay},             {"MidScene1", MidScene1},
      {"MidScene2", MidScene2},   {"MidScene3", MidScene3},           {"AppExit", AppExit},
      {"LoadingScene1", LoadingScene1}, {"LoadingScene2", LoadingScene2}, {"onReward", onReward},
      {"Default", Default}};
  return names;
}

}  // namespace

void Vexa_PanelAds::describe(ClassBuilder<Vexa_PanelAds>& c) {
  c.enumField("BigBan_place", &Vexa_PanelAds::BigBan_place, placementNames())
      .enumField("SmartBan_place", &Vexa_PanelAds::SmartBan_place, placementNames());
}

// The view has to exist before onEnable and onDisable pass it on; until then bannerView_ is 0.
void Vexa_PanelAds::awake() { bannerView_ = Advertising::instance().createBannerView(); }

void Vexa_PanelAds::onEnable() { Advertising::instance().showBanner(bannerView_, BigBan_place); }

void Vexa_PanelAds::onDisable() { Advertising::instance().showBanner(bannerView_, SmartBan_place); }

void Vexa_LoadingAd::describe(ClassBuilder<Vexa_LoadingAd>& c) {
  c.enumField("BigBan_place", &Vexa_LoadingAd::BigBan_place, placementNames())
      .enumField("SmartBan_place", &Vexa_LoadingAd::SmartBan_place, placementNames());
}

void Vexa_LoadingAd::awake() { bannerView_ = Advertising::instance().createBannerView(); }

void Vexa_LoadingAd::onEnable() {
  // The interstitial uses the fixed MainMenu placement; the two scene fields affect the banner
  // only.
  Advertising::instance().showInterstitial(MainMenu);
  Advertising::instance().showBanner(bannerView_, BigBan_place);
}

void Vexa_LoadingAd::onDisable() { Advertising::instance().showBanner(bannerView_, SmartBan_place); }

// onDisable puts the small banner up, so without this call it would outlast the panel.
void Vexa_LoadingAd::onDestroy() { Advertising::instance().hideBanner(bannerView_); }

}  // namespace busline
