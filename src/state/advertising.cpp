/*
 * Passes each ad request to whatever service currentAdService() returns at that moment, and drops
 * it when there is none. Nothing is cached here, so a change of service takes effect on the next
 * call. Traffic back into the game runs through two process-wide hooks: installState has the
 * service's handlers call runRewardHook and runPromotionHook, which call whatever function is set
 * by then.
 */
#include "state/advertising.h"

#include "platform/ads/ad_service.h"
#include "platform/engine.h"
#include "state/game_settings.h"

namespace busline {

namespace {

// A function-local static is built on first use, so a hook can be set at any point of start-up. It
// stays until replaced.
std::function<void()>& rewardHook() {
  static std::function<void()> hook;
  return hook;
}

std::function<void(const std::string&)>& promotionHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void openAddress(const std::string& address) {
  if (Engine::hasCurrent()) Engine::current().device().openUrl(address);
}

}  // namespace

Advertising& Advertising::instance() {
  static Advertising service;
  return service;
}

void Advertising::initialize() {
  if (auto* ads = currentAdService()) ads->initialize();
}

void Advertising::showInterstitial(int placement) {
  if (auto* ads = currentAdService()) ads->showInterstitial(placement);
}

BannerView Advertising::createBannerView() {
  auto* ads = currentAdService();
  // With no service the caller still gets a number, 0, in place of a view.
  return ads ? ads->createBannerView() : 0;
}

void Advertising::showBanner(BannerView view, int placement) {
  if (auto* ads = currentAdService()) ads->showBanner(view, placement);
}

void Advertising::hideBanner(BannerView view) {
  if (auto* ads = currentAdService()) ads->hideBanner(view);
}

void Advertising::showRewardedVideo(int placement) {
  if (auto* ads = currentAdService()) ads->showRewardedVideo(placement);
}

void Advertising::rateUs() { openAddress(gameSettings().storePage); }

void Advertising::moreApps() { openAddress(gameSettings().makerPage); }

void Advertising::setRewardHook(std::function<void()> hook) { rewardHook() = std::move(hook); }

void Advertising::runRewardHook() {
  // Calling an empty std::function throws std::bad_function_call, so an unset hook is tested
  // first.
  if (rewardHook()) rewardHook()();
}

void Advertising::setPromotionHook(std::function<void(const std::string&)> hook) { promotionHook() = std::move(hook); }

void Advertising::runPromotionHook(const std::string& link) {
  if (promotionHook()) promotionHook()(link);
}

}  // namespace busline
