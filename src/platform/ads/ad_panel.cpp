/*
 * Turns clicks on an ad panel into calls on the ad service it points to, choosing the close call
 * by the panel's kind.
 */
#include "platform/ads/ad_panel.h"

#include "platform/ads/ad_service.h"
#include "platform/registry.h"

namespace busline {

void AdPanel::describe(ClassBuilder<AdPanel>& c) {
  c.method("CloseButtonClicked", &AdPanel::CloseButtonClicked).method("PromotionClicked", &AdPanel::PromotionClicked);
}

void AdPanel::CloseButtonClicked() {
  if (!service) return;
  // A Banner matches neither branch, so closing one does nothing here.
  if (kind == Kind::Interstitial) {
    service->closeInterstitial();
  } else if (kind == Kind::RewardedVideo) {
    service->closeVideo();
  }
}

void AdPanel::PromotionClicked() {
  if (service && !link.empty()) service->openPromotion(link);
}

}  // namespace busline
