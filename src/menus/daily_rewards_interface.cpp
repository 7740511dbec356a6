/*
 * Turns a claimed calendar day into its reward. OnClaimPrize() looks up the day's record, shows
 * the pop-up and hands the record to calendarGrantFor(), which only works out the grant from a
 * fixed table; the handler then writes it to the store. The record's own `reward` amount has no
 * part in what is granted.
 */
#include "menus/daily_rewards_interface.h"

#include <spdlog/spdlog.h>

#include "menus/daily_rewards_calendar.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/store.h"
#include "platform/texts.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/achievements.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

namespace {

struct NamedReward {
  const char* key;  // of the reward's name in the table of texts
  int bus;
  int cash;
  bool withArticle;  // the first two rewards have always read "You got a ...!"
};

constexpr NamedReward kNamedRewards[] = {
    {"reward.bhugati_veyron", 2, 0, true},       {"reward.500_gold_coins", 0, 500, true},
    {"reward.bhugati_chiron", 3, 0, false},      {"reward.2000_gold_coins", 0, 2000, false},
    {"reward.mastang", 4, 0, false},             {"reward.ferrari_enzo", 5, 0, false},
    {"reward.lambergini_roadster", 6, 0, false},
};

}  // namespace

// The table is matched by key, so a record with no key, or with one not listed, keeps bus and cash
// at 0 and gets the message without the article. For "reward.500_gold_coins" the result is bus 0,
// cash 500 and "menu.reward_got_a".
CalendarGrant calendarGrantFor(const RewardRecord& reward) {
  CalendarGrant grant;
  bool withArticle = false;
  for (const NamedReward& named : kNamedRewards) {
    if (reward.key != named.key) continue;
    grant.bus = named.bus;
    grant.cash = named.cash;
    withArticle = named.withArticle;
    break;
  }
  grant.messageKey = withArticle ? "menu.reward_got_a" : "menu.reward_got";
  grant.named = reward.shownName();
  grant.message = gameTexts().show(grant.messageKey, {{"reward", grant.named}});
  return grant;
}

// The calendar sends its message by name, so "OnClaimPrize" must stay the same here and in
// DailyRewardsCalendar::ClaimPrize().
void DailyRewardsInterface::describe(ClassBuilder<DailyRewardsInterface>& c) {
  c.field("panelReward", &DailyRewardsInterface::panelReward)
      .field("imageReward", &DailyRewardsInterface::imageReward)
      .field("textReward", &DailyRewardsInterface::textReward)
      .field("calendar", &DailyRewardsInterface::calendar)
      .method("OnClaimPrize", &DailyRewardsInterface::OnClaimPrize);
}

void DailyRewardsInterface::OnClaimPrize(int day) {
  // An unset calendar and a day outside its records both give null here, before the pop-up or the
  // store is touched.
  const RewardRecord* record = calendar ? calendar->recordOfDay(day) : nullptr;
  if (!record) {
    spdlog::warn("{}: no reward record for day {}", gameObject().path(), day);
    return;
  }
  setShown(panelReward, true);
  if (imageReward) imageReward->sprite = record->sprite;
  const CalendarGrant grant = calendarGrantFor(*record);
  if (grant.bus != 0) {
    store().setInt(busStatusKey(grant.bus), 1);
    Achievements::busOwned(store());
  }
  // Cash is added to the balance: a reward never takes money away.
  if (grant.cash != 0) keys::UserCash.write(store(), keys::UserCash.read(store()) + grant.cash);
  if (textReward) textReward->showKey(grant.messageKey, {{"reward", grant.named}});
}

}  // namespace busline
