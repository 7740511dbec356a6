#include "menus/daily_rewards_interface.h"

#include <spdlog/spdlog.h>

#include "menus/daily_rewards_calendar.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/achievements.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

namespace {

struct NamedReward {
  const char* unit;
  int bus;
  int cash;
};

// Matched exactly, case and blanks included ("Bhugati  Chiron" has two).
constexpr NamedReward kNamedRewards[] = {
    {"BHUGATI VEYRON", 2, 0},  {"500 GOLD COINS", 0, 500}, {"Bhugati  Chiron", 3, 0},
    {"2000 GOLD COINS", 0, 2000}, {"MASTANG", 4, 0},        {"Ferrari Enzo", 5, 0},
    {"LamberGini Roadster", 6, 0},
};

}  // namespace

CalendarGrant calendarGrantFor(const std::string& unit, const std::vector<std::string>& busNames) {
  CalendarGrant grant;
  grant.message = "You got " + unit + "!";
  for (const NamedReward& named : kNamedRewards) {
    if (unit != named.unit) continue;
    grant.bus = named.bus;
    grant.cash = named.cash;
    break;
  }
  // The first two rewards have always read with an article.
  if (unit == "BHUGATI VEYRON" || unit == "500 GOLD COINS") grant.message = "You got a " + unit + "!";
  const size_t garageIndex = static_cast<size_t>(grant.bus - 1);
  if (grant.bus > 0 && garageIndex < busNames.size() && !busNames[garageIndex].empty()) {
    grant.message = "You got a " + busNames[garageIndex] + "!";
  }
  return grant;
}

void DailyRewardsInterface::describe(ClassBuilder<DailyRewardsInterface>& c) {
  c.field("panelReward", &DailyRewardsInterface::panelReward)
      .field("imageReward", &DailyRewardsInterface::imageReward)
      .field("textReward", &DailyRewardsInterface::textReward)
      .field("calendar", &DailyRewardsInterface::calendar)
      .field("busNames", &DailyRewardsInterface::busNames)
      .method("OnClaimPrize", &DailyRewardsInterface::OnClaimPrize);
}

void DailyRewardsInterface::OnClaimPrize(int day) {
  const RewardRecord* record = calendar ? calendar->recordOfDay(day) : nullptr;
  if (!record) {
    spdlog::warn("{}: no reward record for day {}", gameObject().path(), day);
    return;
  }
  setShown(panelReward, true);
  if (imageReward) imageReward->sprite = record->sprite;
  const CalendarGrant grant = calendarGrantFor(record->unit, busNames);
  if (grant.bus != 0) {
    store().setInt(busStatusKey(grant.bus), 1);
    Achievements::busOwned(store());
  }
  // Cash is added to the balance: a reward never takes money away.
  if (grant.cash != 0) keys::UserCash.write(store(), keys::UserCash.read(store()) + grant.cash);
  if (textReward) textReward->text = grant.message;
}

}  // namespace busline
