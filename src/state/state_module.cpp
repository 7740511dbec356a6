/*
 * Sets up the game state for an engine. The settings are loaded before analytics reads its switch
 * from them, and the ad service gets its handlers before the engine takes ownership of it.
 * Settings, the analytics switch and the store defaults are shared by the process, while the
 * subsystems and telemetry marks belong to the engine passed in.
 */
#include "state/state_module.h"

#include <memory>

#include "platform/achievements/achievement_service.h"
#include "platform/ads/ad_service.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "scenario/scenario.h"
#include "state/achievements.h"
#include "state/advertising.h"
#include "state/analytics.h"
#include "state/clock_commands.h"
#include "state/game_settings.h"
#include "state/progress_keys.h"
#include "state/save_notice.h"

namespace busline {

namespace {

// `expect store` on a key that is not stored compares with what its readers assume.
std::optional<Value> progressKeyDefault(const std::string& key, const std::string& type) {
  // The type must match the key's table: "GraphicsQuality" as int gives -1, as float nothing.
  // Other types, text included, have no default here.
  if (type == "int") {
    if (const IntKey* k = findIntKey(key)) return Value(k->fallback);
  } else if (type == "float") {
    if (const FloatKey* k = findFloatKey(key)) return Value(k->fallback);
  }
  return std::nullopt;
}

}  // namespace

void installState(Engine& engine, const ModuleOptions& /*options*/) {
  registerAdClasses();
  setStoreDefaults(progressKeyDefault);
  setGameSettings(loadGameSettings(engine.assetsDir() / "settings.json"));
  Analytics::setEnabled(gameSettings().analytics);
  auto ads = std::make_unique<LocalAdService>();
  // The handler looks the hook up when it fires, so the garage may set it long after this runs.
  ads->setRewardHandler([] { Advertising::runRewardHook(); });
  ads->setPromotionHandler([](const std::string& link) { Advertising::runPromotionHook(link); });
  // After the move `ads` is null, so handlers must be set above.
  engine.addSubsystem(std::move(ads));
  // Values only the running scene reads need not reach the disk every frame.
  for (const FloatKey& key : {keys::BusSpeed, keys::JoyStickValX, keys::JoyStickValY}) {
    engine.store().markTelemetry(key.name);
  }
  engine.addSubsystem(makeSaveNotice());
  registerGameServiceClasses();
  engine.addSubsystem(std::make_unique<LocalGameService>(gameServiceCatalog()));
  // Static, so a second engine in the same process does not add the command again.
  static bool commandsAdded = false;
  if (!commandsAdded) {
    commandsAdded = true;
    addClockCommands();
  }
}

}  // namespace busline
