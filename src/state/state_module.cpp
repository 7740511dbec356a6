#include "state/state_module.h"

#include <memory>

#include "platform/ads/ad_service.h"
#include "platform/engine.h"
#include "state/advertising.h"
#include "state/analytics.h"
#include "state/game_settings.h"

namespace busline {

void installState(Engine& engine, const ModuleOptions& /*options*/) {
  registerAdClasses();
  setGameSettings(loadGameSettings(engine.assetsDir() / "settings.json"));
  Analytics::setEnabled(gameSettings().analytics);
  auto ads = std::make_unique<LocalAdService>();
  ads->setRewardHandler([] { Advertising::runRewardHook(); });
  ads->setPromotionHandler([](const std::string& link) { Advertising::runPromotionHook(link); });
  engine.addSubsystem(std::move(ads));
}

}  // namespace busline
