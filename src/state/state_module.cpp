#include "state/state_module.h"

#include <memory>

#include "platform/achievements/achievement_service.h"
#include "platform/ads/ad_service.h"
#include "platform/engine.h"
#include "state/achievements.h"
#include "state/advertising.h"
#include "state/analytics.h"
#include "state/clock_commands.h"
#include "state/game_settings.h"

namespace busline {

void installState(Engine& engine, const ModuleOptions& /*options*/) {
  registerAdClasses();
  setGameSettings(loadGameSettings(engine.assetsDir() / "settings.json"));
  Analytics::setEnabled(gameSettings().analytics);
  auto ads = std::make_unique<LocalAdService>();
  ads->setRewardHandler([] { Advertising::runRewardHook(); });
  engine.addSubsystem(std::move(ads));
  registerGameServiceClasses();
  engine.addSubsystem(std::make_unique<LocalGameService>(gameServiceCatalog()));
  static bool commandsAdded = false;
  if (!commandsAdded) {
    commandsAdded = true;
    addClockCommands();
  }
}

}  // namespace busline
