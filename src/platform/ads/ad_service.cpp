/*
 * Runs interstitials, rewarded videos and banners as local panels, with timers standing in for ad
 * loading and video playback. Each full-screen slot goes from loading to loaded to shown, and
 * starts loading again when it is closed; afterUpdate moves the timers. The slots and banners_ are
 * the real state, while the panel objects are thrown away and redrawn from it by rebuildPanels
 * after each change. Nothing loads and no banner shows until initialize has run.
 */
#include "platform/ads/ad_service.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/ads/ad_panel.h"
#include "platform/ads/promo_panels.h"
#include "platform/ads/ui_by_name.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace busline {

// The panel objects in the running scene; they go with it on a scene change.
struct LocalAdService::PanelRefs {
  Ref<GameObject> canvas;
  std::map<int, Ref<GameObject>> banners;
  Ref<GameObject> interstitial;
  Ref<GameObject> video;
  Ref<Component> videoText;
  // The number last written to the countdown. -1 matches no countdown value, so the first refresh
  // after a rebuild writes the text.
  int shownWholeSeconds = -1;
};

LocalAdService::LocalAdService(AdServiceOptions options)
    : options_(options), panels_(std::make_unique<PanelRefs>()) {}

LocalAdService::~LocalAdService() = default;

void LocalAdService::initialize() {
  if (initialized_) return;
  initialized_ = true;
  spdlog::info("ads: local promotion service ready");
  startLoading(interstitial_);
  startLoading(video_);
}

// Does nothing for a slot that is already loaded or loading, so repeated requests don't restart a
// running timer.
void LocalAdService::startLoading(Slot& slot) {
  if (!initialized_ || slot.loaded || slot.loading) return;
  slot.loading = true;
  slot.loadLeft = options_.loadSeconds;
}

void LocalAdService::tickLoading(Slot& slot, float dt) {
  if (!slot.loading) return;
  slot.loadLeft -= dt;
  if (slot.loadLeft > 0.0f) return;
  slot.loading = false;
  slot.loaded = true;
}

// --- interstitials ------------------------------------------------------------

void LocalAdService::showInterstitial(int placement) {
  // Only one full-screen ad is up at a time; showRewardedVideo makes the same check the other way
  // round.
  if (interstitial_.shown || video_.shown) return;
  // A request that comes too early is dropped, not queued: it makes sure loading is under way, and
  // the caller has to ask again.
  if (!interstitial_.loaded) {
    startLoading(interstitial_);
    return;
  }
  interstitial_.loaded = false;
  interstitial_.shown = true;
  interstitial_.placement = placement;
  rebuildPanels();
}

void LocalAdService::closeInterstitial() {
  if (!interstitial_.shown) return;
  interstitial_.shown = false;
  startLoading(interstitial_);
  rebuildPanels();
}

void LocalAdService::openPromotion(const std::string& link) {
  // Closing comes first so that the slot no longer counts as shown when the handler runs. If the
  // handler loads a scene, sceneLoaded redraws whatever is still marked as shown.
  closeInterstitial();
  if (promotionHandler_) promotionHandler_(link);
}

// --- banners ------------------------------------------------------------------------

int LocalAdService::createBannerView() { return nextView_++; }

void LocalAdService::showBanner(int view, int placement) {
  if (!initialized_) return;
  // Showing a view that is already up just changes its placement; it doesn't add a second banner.
  banners_[view] = placement;
  rebuildPanels();
}

void LocalAdService::hideBanner(int view) {
  if (banners_.erase(view) == 0) return;
  rebuildPanels();
}

std::optional<int> LocalAdService::bannerPlacement(int view) const {
  auto it = banners_.find(view);
  if (it == banners_.end()) return std::nullopt;
  return it->second;
}

// --- rewarded videos -------------------------------------------------------------------

void LocalAdService::showRewardedVideo(int placement) {
  if (video_.shown || interstitial_.shown) return;
  if (!video_.loaded) {
    startLoading(video_);
    return;
  }
  video_.loaded = false;
  video_.shown = true;
  video_.placement = placement;
  videoLeft_ = options_.videoSeconds;
  rebuildPanels();
}

// Used both by the close button and at the end of the countdown. It gives no reward itself, so a
// video closed early earns nothing.
void LocalAdService::closeVideo() {
  if (!video_.shown) return;
  video_.shown = false;
  videoLeft_ = 0.0f;
  startLoading(video_);
  rebuildPanels();
}

void LocalAdService::tickVideo(float dt) {
  if (!video_.shown) return;
  videoLeft_ -= dt;
  if (videoLeft_ > 0.0f) {
    refreshVideoText();
    return;
  }
  // The video is closed before the reward is given, so the handler runs with no video marked as
  // shown and the next one already loading.
  closeVideo();
  spdlog::info("ads: rewarded video watched to the end");
  if (rewardHandler_) rewardHandler_();
}

// --- panels ------------------------------------------------------------------------------

void LocalAdService::afterUpdate(Engine& engine) {
  const float dt = engine.time().unscaledDeltaTime();
  // Loading is ticked before the video, so a video that ends in this update starts its next load
  // at the full time and is first counted down in the next update.
  tickLoading(interstitial_, dt);
  tickLoading(video_, dt);
  tickVideo(dt);
}

void LocalAdService::sceneLoaded(Engine& /*engine*/, Scene& /*scene*/) {
  *panels_ = PanelRefs{};  // the old scene took the objects with it
  // Unlike the game service's screens, ads outlast a scene change: shown slots and banners are
  // drawn again in the new scene, and a running video keeps its time left.
  rebuildPanels();
}

void LocalAdService::rebuildPanels() {
  if (!Engine::hasCurrent()) return;
  Engine& engine = Engine::current();
  if (panels_->canvas) engine.destroy(panels_->canvas.get());
  *panels_ = PanelRefs{};
  // With nothing to show, the old canvas is gone and no empty one is made.
  if (banners_.empty() && !interstitial_.shown && !video_.shown) return;

  Scene& scene = engine.scene();
  GameObject* canvas = promo::makeAdCanvas(scene);
  panels_->canvas = canvas;
  // The position among the banners shown, counted afresh on each rebuild, so hiding one leaves no
  // gap in the numbering.
  int stack = 0;
  for (const auto& [view, placement] : banners_) {
    panels_->banners[view] = promo::makeBanner(scene, *canvas, *this, view, placement, stack++);
  }
  if (interstitial_.shown) panels_->interstitial = promo::makeInterstitial(scene, *canvas, *this, interstitial_.placement);
  if (video_.shown) {
    // makeRewardedVideo fills this in through its reference parameter. It is kept so the countdown
    // can change its text without a rebuild.
    Component* text = nullptr;
    panels_->video = promo::makeRewardedVideo(scene, *canvas, *this, text);
    panels_->videoText = text;
  }
}

void LocalAdService::refreshVideoText() {
  // Rounded up, so 4.2 seconds left counts as 5 and the number reaches 0 only when the time is up.
  // The text is written only when this whole number changes, not on each update.
  const int whole = static_cast<int>(std::ceil(videoLeft_));
  if (whole == panels_->shownWholeSeconds) return;
  panels_->shownWholeSeconds = whole;
  ads_ui::setField(panels_->videoText.get(), "text", promo::countdownLabel(videoLeft_));
}

LocalAdService* currentAdService() {
  if (!Engine::hasCurrent()) return nullptr;
  return Engine::current().subsystem<LocalAdService>();
}

void registerAdClasses() {
  // The flag makes repeated calls harmless, so AdPanel is added to the registry once per process.
  static bool registered = false;
  if (registered) return;
  registered = true;
  Registry::instance().add<AdPanel>("AdPanel");
}

}  // namespace busline
