#include "garage/garage_module.h"

#include "garage/bus_rotation.h"
#include "garage/bus_selection_script_new.h"
#include "garage/dim_while_shown.h"
#include "garage/my_car_selection.h"
#include "garage/select_level.h"
#include "platform/registry.h"
#include "state/advertising.h"

namespace busline {

void installGarage(Engine& /*engine*/, const ModuleOptions& /*options*/) {
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::instance().add<BusSelectionScriptNew>("BusSelectionScriptNew");
    Registry::instance().add<BusRotation>("BusRotation");
    Registry::instance().add<MyCarSelection>("MyCarSelection");
    Registry::instance().add<Select_level>("Select_level");
    Registry::instance().add<DimWhileShown>("DimWhileShown");
  }
  // Every engine: a test may have put a hook of its own in between.
  Advertising::setRewardHook([] {
    if (BusSelectionScriptNew* garage = BusSelectionScriptNew::instance.get()) garage->GiveReward();
  });
}

}  // namespace busline
