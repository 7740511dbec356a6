#include "platform/ads/ad_panel.h"

#include "platform/ads/ad_service.h"
#include "platform/registry.h"

namespace busline {

void AdPanel::describe(ClassBuilder<AdPanel>& c) { c.method("CloseButtonClicked", &AdPanel::CloseButtonClicked); }

void AdPanel::CloseButtonClicked() {
  if (!service) return;
  if (kind == Kind::Interstitial) {
    service->closeInterstitial();
  } else {
    service->closeVideo();
  }
}

}  // namespace busline
