#pragma once
// LocalAdService: the game's own advertising service. It shows promotion
// panels of our own games over whatever scene is running:
//   - a banner strip per banner view (a view shows at most one banner; a new
//     placement replaces the old one);
//   - an interstitial: a full-screen promotion with a close button;
//   - a rewarded video: a panel that counts down a few real seconds; closed
//     early it grants nothing, run to the end it calls the reward handler.
// Nothing ever blocks the game: scenes keep running under the panels, a call
// that cannot show anything (not initialised, nothing loaded) shows nothing.
//
// Ads "load" for a short real-time delay after initialisation and after each
// one is shown, so a show request with nothing loaded starts a load and shows
// nothing. Panels are rebuilt in the new scene after a scene change. Times are
// real (unscaled) seconds, so pausing the game does not stop a countdown.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/ref.h"
#include "platform/subsystem.h"

namespace busline {

class Component;
class GameObject;

struct AdServiceOptions {
  float loadSeconds = 1.0f;   // real seconds for an interstitial or video to load
  float videoSeconds = 5.0f;  // length of a rewarded video
};

class LocalAdService : public Subsystem {
 public:
  explicit LocalAdService(AdServiceOptions options = {});
  ~LocalAdService() override;

  const char* name() const override { return "ads"; }

  void initialize();
  bool initialized() const { return initialized_; }

  // --- interstitials -------------------------------------------------------
  void showInterstitial(int placement);
  bool interstitialShown() const { return interstitial_.shown; }
  bool interstitialLoaded() const { return interstitial_.loaded; }
  void closeInterstitial();

  // --- banners -----------------------------------------------------------------
  int createBannerView();
  void showBanner(int view, int placement);
  void hideBanner(int view);
  // The placement the view shows, none when it shows no banner.
  std::optional<int> bannerPlacement(int view) const;

  // --- rewarded videos ---------------------------------------------------------
  void showRewardedVideo(int placement);
  bool videoShown() const { return video_.shown; }
  bool videoLoaded() const { return video_.loaded; }
  float videoSecondsLeft() const { return videoLeft_; }
  // Closes the video before its end: no reward.
  void closeVideo();
  // Called when a video has run to its end.
  void setRewardHandler(std::function<void()> handler) { rewardHandler_ = std::move(handler); }

  // --- promotions of the game's own screens ----------------------------------------
  // A tap on a banner or interstitial whose promotion leads into the game (its
  // link, such as "stunts") closes an open interstitial and calls the handler
  // with the link; the game decides where it leads.
  void openPromotion(const std::string& link);
  void setPromotionHandler(std::function<void(const std::string&)> handler) { promotionHandler_ = std::move(handler); }

  // --- Subsystem ---------------------------------------------------------------
  void afterUpdate(Engine& engine) override;
  void sceneLoaded(Engine& engine, Scene& scene) override;

 private:
  struct Slot {
    bool shown = false;
    bool loaded = false;
    bool loading = false;
    float loadLeft = 0.0f;
    int placement = 0;
  };
  struct PanelRefs;

  void startLoading(Slot& slot);
  void tickLoading(Slot& slot, float dt);
  void tickVideo(float dt);
  void rebuildPanels();
  void refreshVideoText();

  AdServiceOptions options_;
  bool initialized_ = false;
  Slot interstitial_;
  Slot video_;
  float videoLeft_ = 0.0f;
  int nextView_ = 1;
  std::map<int, int> banners_;  // view -> placement
  std::function<void()> rewardHandler_;
  std::function<void(const std::string&)> promotionHandler_;
  std::unique_ptr<PanelRefs> panels_;
};

// The service of the running engine, or nullptr when none was installed.
LocalAdService* currentAdService();

// Registers the panel component once per process.
void registerAdClasses();

}  // namespace busline
