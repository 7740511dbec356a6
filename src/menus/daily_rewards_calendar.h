#pragma once
// DailyRewardsCalendar: the calendar of daily rewards behind the calendar
// panel. A list of reward records, one per day; one day can be claimed 24
// hours after the previous claim (the first at once). A claim sends
// "OnClaimPrize" with the claimed day (1-based) to `claimHandler`. When 48
// hours or more have passed since the last claim and `resetAfterTwoDays` is
// set, the calendar starts again at day 1; after the last day it starts again
// at day 1 (its cells cleared) once the next claim opens.
//
// Scene fields:
//   rewards       JSON list of records {"unit": "500 GOLD COINS", "reward": 500, "sprite": "../images/coin"}
//   cells         the day cells in day order; each may hold children named DayText (Text, "Day 3"),
//                 AmountText (Text: the amount, then " " and the name when showNames), Picture (Image:
//                 the record's sprite), Claimed (shown on claimed days) and Today (shown on the open day)
//   claimButton   the claim button (reacts only while a claim is open; bind its click to ClaimPrize)
//   statusText    "You can claim your reward!" or "Come back in 05:07:09 for your next reward"
//   claimHandler  the object whose components receive OnClaimPrize (this object when unset)
//   showNames, resetAfterTwoDays
// Its state lives in the store: "CalendarDay" (days claimed in the current
// run) and "CalendarLastClaim" (tick count of the last claim, local clock).

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace busline {

class Button;
class Text;

struct RewardRecord {
  std::string key;     // the key of its name in the table of texts: "reward.bhugati_veyron"
  std::string unit;    // the reward's name: "BHUGATI VEYRON", "500 GOLD COINS"
  // The name a player reads: the table's words for the key, else `unit`.
  std::string shownName() const;
  int reward = 0;      // the amount shown in its cell
  std::string sprite;  // its picture
};

class DailyRewardsCalendar : public Component {
 public:
  static void describe(ClassBuilder<DailyRewardsCalendar>& c);

  static constexpr long long kSecondsBetweenClaims = 24 * 3600;
  static constexpr long long kSecondsBeforeReset = 48 * 3600;

  JsonData rewards;
  std::vector<Ref<GameObject>> cells;
  Ref<Button> claimButton;
  Ref<Text> statusText;
  Ref<GameObject> claimHandler;
  bool showNames = false;
  bool resetAfterTwoDays = true;

  void awake() override;
  void start() override;
  void update() override;

  // The claim button's handler; nothing while no claim is open.
  void ClaimPrize();

  const std::vector<RewardRecord>& records() const { return records_; }
  // The record of day `day` (1-based), or nullptr.
  const RewardRecord* recordOfDay(int day) const;
  bool claimOpen() const { return open_; }
  // Index (0-based) of the day a claim takes now.
  int nextDayIndex() const;

 private:
  void readRecords();
  std::optional<ClockTicks> lastClaim() const;
  void refresh();
  void applyResets(ClockTicks now, ClockTicks last);
  void showCells();
  void showStatus(double secondsLeft);
  int claimedDays() const;
  int dayCount() const { return static_cast<int>(records_.size()); }

  std::vector<RewardRecord> records_;
  bool open_ = false;
  mutable std::string reportedDamage_;  // the damaged claim time already in the log
};

}  // namespace busline
