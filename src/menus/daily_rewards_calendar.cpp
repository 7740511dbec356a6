/*
 * Every frame the calendar works out its state again from the store and the clock: refresh() reads
 * the last claim time, decides whether a claim is open, starts the run of days again where needed,
 * then rewrites the button, cells and status text. The reward records are parsed in awake(), and a
 * day's number is its place among them. ClaimPrize() refreshes, stores the new claim, refreshes
 * again and only then tells the handler.
 */
#include "menus/daily_rewards_calendar.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "menus/daily_reward_timing.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/texts.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"

namespace busline {

namespace {

constexpr ClockTicks ticksOf(long long seconds) { return static_cast<ClockTicks>(seconds) * Clock::kTicksPerSecond; }

template <class T>
T* childComponent(GameObject* cell, const char* name) {
  GameObject* child = cell ? cell->findChild(name) : nullptr;
  return child ? child->getComponent<T>() : nullptr;
}

void showChild(GameObject* cell, const char* name, bool shown) {
  if (GameObject* child = cell ? cell->findChild(name) : nullptr) child->setActive(shown);
}

}  // namespace

void DailyRewardsCalendar::describe(ClassBuilder<DailyRewardsCalendar>& c) {
  c.field("rewards", &DailyRewardsCalendar::rewards)
      .field("cells", &DailyRewardsCalendar::cells)
      .field("claimButton", &DailyRewardsCalendar::claimButton)
      .field("statusText", &DailyRewardsCalendar::statusText)
      .field("claimHandler", &DailyRewardsCalendar::claimHandler)
      .field("showNames", &DailyRewardsCalendar::showNames)
      .field("resetAfterTwoDays", &DailyRewardsCalendar::resetAfterTwoDays)
      .method("ClaimPrize", &DailyRewardsCalendar::ClaimPrize);
}

void DailyRewardsCalendar::awake() { readRecords(); }

void DailyRewardsCalendar::readRecords() {
  records_.clear();
  if (rewards.text.empty()) return;
  // With exceptions turned off, malformed text gives a discarded value, which is no array either,
  // so the check below catches both broken JSON and a wrong top level.
  const auto json = nlohmann::json::parse(rewards.text, nullptr, false);
  if (!json.is_array()) {
    spdlog::error("{}: DailyRewardsCalendar.rewards is not a list of reward records", gameObject().path());
    return;
  }
  for (const auto& entry : json) {
    RewardRecord record;
    if (!entry.is_object() || !entry.contains("unit") || !entry["unit"].is_string()) {
      spdlog::error("{}: DailyRewardsCalendar.rewards: a record without a \"unit\" name is left out",
                    gameObject().path());
      // Days are counted by position, so leaving a record out moves the later rewards one day
      // earlier: if the second of three is skipped, the third becomes day 2.
      continue;
    }
    record.unit = entry["unit"].get<std::string>();
    record.key = entry.value("key", std::string());
    record.reward = entry.value("reward", 0);
    record.sprite = entry.value("sprite", std::string());
    records_.push_back(std::move(record));
  }
}

std::string RewardRecord::shownName() const { return key.empty() ? unit : gameTexts().show(key); }

void DailyRewardsCalendar::start() { refresh(); }

void DailyRewardsCalendar::update() { refresh(); }

const RewardRecord* DailyRewardsCalendar::recordOfDay(int day) const {
  if (day < 1 || day > dayCount()) return nullptr;
  return &records_[static_cast<size_t>(day - 1)];
}

// The saved count is clamped to the records at hand: a saved 9 with 7 records counts as 7, a
// negative one as 0.
int DailyRewardsCalendar::claimedDays() const { return std::clamp(keys::CalendarDay.read(store()), 0, dayCount()); }

int DailyRewardsCalendar::nextDayIndex() const { return claimedDays() >= dayCount() ? 0 : claimedDays(); }

std::optional<ClockTicks> DailyRewardsCalendar::lastClaim() const {
  const std::string saved = keys::CalendarLastClaim.read(store());
  if (saved.empty()) return std::nullopt;
  if (auto ticks = daily::parseTicks(saved)) return ticks;
  // This runs on every refresh, so the damaged text is remembered and logged once rather than each
  // frame.
  if (saved == reportedDamage_) return std::nullopt;
  reportedDamage_ = saved;
  spdlog::warn("daily rewards calendar: saved claim time \"{}\" is not a tick count; counting it as no claim yet",
               saved);
  return std::nullopt;
}

void DailyRewardsCalendar::refresh() {
  const ClockTicks now = engine().clock().now();
  const auto last = lastClaim();
  double secondsLeft = 0.0;
  open_ = true;
  if (last) {
    // Only the seconds left are taken from waitSince(), whose own `open` is still false at exactly
    // 24 hours. With the clock set back before the last claim, open_ stays false and the full wait
    // is shown.
    const daily::Wait wait = daily::waitSince(*last, now, kSecondsBetweenClaims);
    // A claim opens at 24 hours exactly, not a millisecond later.
    open_ = now >= *last + ticksOf(kSecondsBetweenClaims);
    secondsLeft = open_ ? 0.0 : wait.secondsLeft;
    applyResets(now, *last);
  }
  // A finished run stays marked as claimed until the next claim opens, then goes back to 0: with 7
  // records, a stored 7 is cleared here. The dayCount() check keeps an empty list, where 0 >= 0
  // holds, from overwriting the stored day on this line.
  if (open_ && claimedDays() >= dayCount() && dayCount() > 0) keys::CalendarDay.write(store(), 0);
  if (open_ && dayCount() == 0) open_ = false;
  if (Button* button = claimButton.get()) button->interactable = open_;
  showCells();
  showStatus(secondsLeft);
}

// Two days or more away: the calendar starts again at day 1.
void DailyRewardsCalendar::applyResets(ClockTicks now, ClockTicks last) {
  if (!resetAfterTwoDays || now < last + ticksOf(kSecondsBeforeReset)) return;
  // The test keeps the store from being written again on each later frame while the last claim is
  // still over 48 hours old.
  if (keys::CalendarDay.read(store()) != 0) keys::CalendarDay.write(store(), 0);
}

void DailyRewardsCalendar::showCells() {
  const int claimed = claimedDays();
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    GameObject* cell = cells[static_cast<size_t>(i)].get();
    if (!cell) continue;
    const RewardRecord* record = recordOfDay(i + 1);
    if (auto* dayText = childComponent<Text>(cell, "DayText")) {
      dayText->showKey("menu.calendar_day", {{"day", std::to_string(i + 1)}});
    }
    // A cell beyond the last record still gets its day number, but its amount and picture stay as
    // they were.
    if (auto* amount = childComponent<Text>(cell, "AmountText"); amount && record) {
      amount->showData(std::to_string(record->reward) + (showNames ? " " + record->shownName() : ""));
    }
    if (auto* picture = childComponent<Image>(cell, "Picture"); picture && record) picture->sprite = record->sprite;
    showChild(cell, "Claimed", i < claimed);
    showChild(cell, "Today", open_ && i == nextDayIndex());
  }
}

void DailyRewardsCalendar::showStatus(double secondsLeft) {
  if (!statusText) return;
  if (open_) {
    statusText->showKey("menu.calendar_open");
  } else {
    statusText->showKey("menu.calendar_come_back", {{"time", daily::calendarCountdown(secondsLeft)}});
  }
}

void DailyRewardsCalendar::ClaimPrize() {
  refresh();
  if (!open_) return;
  const int day = nextDayIndex() + 1;
  // Both values are stored before the second refresh: with the new day but a claim time 48 hours
  // old, applyResets() would set the day back to 0.
  keys::CalendarLastClaim.write(store(), std::to_string(engine().clock().now()));
  keys::CalendarDay.write(store(), day);
  refresh();
  GameObject* handler = claimHandler ? claimHandler.get() : &gameObject();
  sendMessage(*handler, "OnClaimPrize", Value(day));
}

}  // namespace busline
