/*
 * Makes the menu components known by name and routes a tapped stunt promotion to its scene. Each
 * call of installMenus sets the promotion hook and the frame-rate switch again, while the class
 * registration runs on the first call only. The hook is a plain function without an engine of its
 * own, so it looks up the current engine at the moment of the tap.
 */
#include "menus/menus_module.h"

#include <string>

#include "menus/daily_reward.h"
#include "menus/daily_rewards_calendar.h"
#include "menus/daily_rewards_interface.h"
#include "menus/environment_handler.h"
#include "menus/frame_rate_counter.h"
#include "menus/level_selection_script.h"
#include "menus/main_menu_animation_script.h"
#include "menus/main_menu_script_new.h"
#include "menus/manager.h"
#include "menus/mode_selection_script.h"
#include "menus/object_switch.h"
#include "menus/panel_ads.h"
#include "menus/splash_controller.h"
#include "menus/start_image_controller.h"
#include "menus/store_link_buttons.h"
#include "menus/store_value_text.h"
#include "menus/stunt_mode_entrance.h"
#include "platform/module_options.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "state/advertising.h"
#include "state/scene_chores.h"

namespace busline {

namespace {

// The registry is a single shared instance, so its entries serve later engines as well. A new menu
// component needs a line here before it can be found by name.
void registerMenuClasses() {
  Registry& registry = Registry::instance();
  registry.add<StartImagecontroller>("StartImagecontroller");
  registry.add<SplashController>("SplashController");
  registry.add<MainMenuScriptNew>("MainMenuScriptNew");
  registry.add<MainMenuAnimationScript>("MainMenuAnimationScript");
  registry.add<RateUS>("RateUS");
  registry.add<MoreGames>("MoreGames");
  registry.add<Vexa_LoadingAd>("Vexa_LoadingAd");
  registry.add<Vexa_PanelAds>("Vexa_PanelAds");
  registry.add<ModeSelectionScript>("ModeSelectionScript");
  registry.add<EnvironmentHandler>("EnvironmentHandler");
  registry.add<LevelSelectionScript>("LevelSelectionScript");
  registry.add<ObjectSwitch>("ObjectSwitch");
  registry.add<StoreValueText>("StoreValueText");
  registry.add<FrameRateCounter>("FrameRateCounter");
  registry.add<DailyReward>("DailyReward");
  registry.add<DailyRewardsCalendar>("DailyRewardsCalendar");
  registry.add<DailyRewardsInterface>("DailyRewardsInterface");
  registry.add<Manager>("Manager");
  registry.add<StuntModeEntrance>("StuntModeEntrance");
}

// The stunt promotion opens the stunt garage, from whatever screen shows it.
void followPromotion(const std::string& link) {
  // Other links are ignored. A tap without a current engine is dropped too, because the lines
  // below use Engine::current() without checking again.
  if (link != StuntModeEntrance::kPromotionLink || !Engine::hasCurrent()) return;
  playButtonClick(Engine::current().scene());
  Engine::current().scenes().load(StuntModeEntrance::kStuntGarageScene);
}

}  // namespace

void installMenus(Engine& /*engine*/, const ModuleOptions& options) {
  // Every engine: a test may have put a hook of its own in between.
  Advertising::setPromotionHook(followPromotion);
  // Set ahead of the early return, so the options of the latest engine replace those of an earlier
  // one.
  FrameRateCounter::shown = options.showFrameRate;
  // Lives as long as the process, not the engine: a second engine, for example in the next test,
  // gets the hook and the switch but skips the registration.
  static bool registered = false;
  if (registered) return;
  registered = true;
  registerMenuClasses();
}

}  // namespace busline
