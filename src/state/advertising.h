#pragma once
// Advertising: the calls the game makes into the advertising service, on the
// one shared instance (Advertising::instance()). None of them blocks or fails
// visibly: when nothing is ready, nothing is shown. The service behind it is
// our own local one (platform/ads), installed into each engine.

#include <functional>
#include <string>

namespace busline {

// Where an ad is shown; passed to the service unchanged.
enum AdPlacement : int {
  MainMenu = 1,
  SelectionScene = 2,
  FinalScene = 3,
  OnSuccess = 4,
  OnFailure = 5,
  OnPause = 6,
  StoreScene = 7,
  Gameplay = 8,
  MidScene1 = 9,
  MidScene2 = 10,
  MidScene3 = 11,
  AppExit = 12,
  LoadingScene1 = 13,
  LoadingScene2 = 14,
  onReward = 15,
  Default = 27,
};

// A banner view: each banner component owns one; a view shows one banner at a time.
using BannerView = int;

class Advertising {
 public:
  static Advertising& instance();

  void initialize();
  // Shows an interstitial when one is loaded, else starts loading one.
  void showInterstitial(int placement);
  BannerView createBannerView();
  // Replaces the view's banner, if any, with one for the placement.
  void showBanner(BannerView view, int placement);
  void hideBanner(BannerView view);
  // Shows a rewarded video when one is loaded, else starts loading one. Watched
  // to the end, it calls the reward hook.
  void showRewardedVideo(int placement);
  // Opens the game's store page.
  void rateUs();
  // Opens the maker's store page.
  void moreApps();

  // What a video watched to the end grants. The bus garage sets it (GiveReward
  // on BusSelectionScriptNew::instance); with none set, a video grants nothing.
  static void setRewardHook(std::function<void()> hook);
  static void runRewardHook();

  // Where a tapped promotion of the game's own screens leads, by its link
  // ("stunts"). The menus set it; with none set, a tap leads nowhere.
  static void setPromotionHook(std::function<void(const std::string& link)> hook);
  static void runPromotionHook(const std::string& link);
};

}  // namespace busline
