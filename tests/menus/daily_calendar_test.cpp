// The main menu's reward calendar: the claim handler's names and messages,
// cash added to the balance, the 24-hour wait and the 48-hour reset, the wrap
// after the last day, the clock set back, and its texts.
#include "menu_scene_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "menus/daily_rewards_calendar.h"
#include "menus/daily_rewards_interface.h"
#include "platform/achievements/achievement_service.h"
#include "platform/clock.h"
#include "platform/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/achievements.h"

namespace busline::test {
namespace {

// In seconds, the unit setClockAfterLastClaim() takes.
constexpr double kHour = 3600.0;

// The claim handler with the game's own table of texts.
class CalendarGrantTest : public ::testing::Test {
 protected:
  // The table is shared by the whole game, so TearDown() drops it again. Otherwise a table set
  // inside one test, such as the French one, would still be there for the next.
  void SetUp() override { useGameTexts(TextTable::load(std::string(BUSLINE_ASSET_DIR) + "/texts.json")); }
  void TearDown() override { forgetGameTexts(); }

  // The 1 is the same for every record built here, while the coin cases expect 500 and 2000: the
  // cash follows from the key.
  static RewardRecord reward(const char* key, const char* unit = "") { return RewardRecord{key, unit, 1, ""}; }
};

TEST_F(CalendarGrantTest, RewardsMatchByTheirKeyAndTheRestGrantNothing) {
  struct Case {
    const char* key;
    const char* unit;
    int bus;
    int cash;
    const char* message;
  } cases[] = {
      {"reward.bhugati_veyron", "", 2, 0, "You got a BHUGATI VEYRON!"},
      {"reward.500_gold_coins", "", 0, 500, "You got a 500 GOLD COINS!"},
      {"reward.bhugati_chiron", "", 3, 0, "You got Bhugati  Chiron!"},
      {"reward.2000_gold_coins", "", 0, 2000, "You got 2000 GOLD COINS!"},
      {"reward.mastang", "", 4, 0, "You got MASTANG!"},
      {"reward.ferrari_enzo", "", 5, 0, "You got Ferrari Enzo!"},
      {"reward.lambergini_roadster", "", 6, 0, "You got LamberGini Roadster!"},
      {"", "BHUGATI VEYRON", 0, 0, "You got BHUGATI VEYRON!"},  // the words alone grant nothing
      {"reward.a_free_lunch", "", 0, 0, "You got reward.a_free_lunch!"},  // a key the table lacks shows as itself
      {"", "A FREE LUNCH", 0, 0, "You got A FREE LUNCH!"},
  };
  // A bus or cash of 0 means that the record grants none. The message uses the table's words for
  // the key, the key itself when the table lacks it, and the unit when the key is empty. Whether
  // it says "got a" or "got" also depends on the reward, so both forms are among the cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + c.unit);
    const CalendarGrant grant = calendarGrantFor(reward(c.key, c.unit));
    EXPECT_EQ(grant.bus, c.bus);
    EXPECT_EQ(grant.cash, c.cash);
    EXPECT_EQ(grant.message, c.message);
  }
}

// Another language's words for the same keys grant the same rewards.
TEST_F(CalendarGrantTest, TheClaimMatchesTheRewardsKeyNotItsWords) {
  // This replaces the table set in SetUp(). The first record also carries the unit "BHUGATI
  // VEYRON", yet the message must say "AUTOBUS ROUGE": a key found in the table wins over the
  // unit.
  useGameTexts(TextTable::parse(R"({"language": "fr", "texts": {
      "reward.bhugati_veyron": "AUTOBUS ROUGE", "reward.2000_gold_coins": "2000 PIECES D'OR",
      "menu.reward_got_a": "Vous avez un {reward} !", "menu.reward_got": "Vous avez {reward} !"}})", "test"));
  const CalendarGrant bus = calendarGrantFor(reward("reward.bhugati_veyron", "BHUGATI VEYRON"));
  EXPECT_EQ(bus.bus, 2);
  EXPECT_EQ(bus.message, "Vous avez un AUTOBUS ROUGE !");
  const CalendarGrant cash = calendarGrantFor(reward("reward.2000_gold_coins"));
  EXPECT_EQ(cash.cash, 2000);
  EXPECT_EQ(cash.message, "Vous avez 2000 PIECES D'OR !");
}

// Drives the calendar through the real main menu. Tests put their values into the store first,
// call open(), and then move the clock relative to the claim time the calendar itself has stored.
class RewardCalendar : public MenuSceneTest {
 protected:
  const std::string panel = "Canvas/CalendarPanel";
  const std::string popup = panel + "/RewardPopup";
  const std::string status = panel + "/Panel/StatusText";
  // A fixed start keeps the results independent of the day the tests run on.
  const ClockTicks christmas = ticksFromCalendar(2026, 12, 25, 8, 0, 0);

  void open() {
    // The clock is set before the scene loads, so the calendar never sees another time first.
    engine->clock().set(christmas);
    load("MainMenu");
    tap("Canvas/MainMenuButtons/CalendarButton");
  }
  DailyRewardsCalendar& calendar() { return component<DailyRewardsCalendar>(panel); }
  // Presses claim and closes the pop-up when one opened.
  void claim() {
    // The pop-up is closed only if it came up, so this also serves for claims that are refused,
    // where the tap has no effect.
    tap(panel + "/Panel/ClaimButton");
    if (shown(popup)) tap(popup + "/Panel/OkButton");
  }
  void setClockAfterLastClaim(double seconds) {
    // Needs an earlier claim: std::stoull throws when the store holds no number here.
    const ClockTicks last = std::stoull(store().getString("CalendarLastClaim"));
    engine->clock().set(last + static_cast<ClockTicks>(seconds * Clock::kTicksPerSecond));
    // A frame of zero length lets the calendar see the new time without adding to it, so limits
    // can be tested to the second.
    engine->runFrame(0.0f);
  }
  bool claimed(int day) { return shown(panel + "/Panel/Cell" + std::to_string(day) + "/Claimed"); }
};

TEST_F(RewardCalendar, TheFirstDayIsOpenAtOnceAndGrantsItsBus) {
  open();
  EXPECT_TRUE(calendar().claimOpen());
  EXPECT_EQ(textOf(status), "You can claim your reward!");
  EXPECT_EQ(textOf(panel + "/Panel/Cell3/DayText"), "Day 3");
  EXPECT_EQ(textOf(panel + "/Panel/Cell4/AmountText"), "2000");
  EXPECT_TRUE(shown(panel + "/Panel/Cell1/Today"));
  tap(panel + "/Panel/ClaimButton");
  EXPECT_TRUE(shown(popup));
  EXPECT_EQ(textOf(popup + "/Panel/Message"), "You got a BHUGATI VEYRON!");
  EXPECT_EQ(textOf(panel + "/Panel/Cell1/NameText"), "BHUGATI VEYRON");
  EXPECT_EQ(textOf(panel + "/Panel/Cell7/NameText"), "LamberGini Roadster");
  // recordOfDay() counts days from 1, whereas CalendarDay and nextDayIndex() count from 0.
  EXPECT_EQ(component<Image>(popup + "/Panel/Picture").sprite, calendar().recordOfDay(1)->sprite);
  EXPECT_EQ(store().getInt("Bus2Status"), 1);
  EXPECT_EQ(store().getInt("UserCash"), 0);
  EXPECT_TRUE(claimed(1));
  // A bus from the calendar counts towards the full garage.
  const auto achievements = currentGameService()->achievements();
  const auto garage = std::find_if(achievements.begin(), achievements.end(),
                                   [](const auto& a) { return a.definition.id == achievement::FullGarage; });
  ASSERT_NE(garage, achievements.end());
  // One bus of the five the calendar can grant, numbers 2 to 6, gives 20 percent.
  EXPECT_DOUBLE_EQ(garage->percent, 20.0);
}

TEST_F(RewardCalendar, CashIsAddedToTheBalance) {
  store().setInt("UserCash", 5000);
  // CalendarDay is the number of days claimed and so also the index of the next one: 1 leads to
  // day 2 with its 500 coins. No claim time is stored, so the claim is open at once.
  store().setInt("CalendarDay", 1);
  open();
  tap(panel + "/Panel/ClaimButton");
  EXPECT_EQ(textOf(popup + "/Panel/Message"), "You got a 500 GOLD COINS!");
  EXPECT_EQ(store().getInt("UserCash"), 5500);
  tap(popup + "/Panel/OkButton");
  EXPECT_FALSE(shown(popup));
  // The claim has moved the day to 2. Writing 3 skips day 3 and leads to day 4, whose 2000 coins
  // take the balance from 5500 to 7500.
  store().setInt("CalendarDay", 3);
  setClockAfterLastClaim(24 * kHour);
  claim();
  EXPECT_EQ(store().getInt("UserCash"), 7500);
}

TEST_F(RewardCalendar, TheNextDayOpensTwentyFourHoursAfterTheLastClaim) {
  open();
  claim();
  setClockAfterLastClaim(24 * kHour - 1.0);
  EXPECT_FALSE(calendar().claimOpen());
  EXPECT_FALSE(component<Button>(panel + "/Panel/ClaimButton").interactable);
  EXPECT_EQ(textOf(status), "Come back in 00:00:01 for your next reward");
  // The button is not interactable one second before the limit, so the day stays at 1.
  claim();
  EXPECT_EQ(store().getInt("CalendarDay"), 1);
  // 5 h 7 min 9 s after the claim, 24:00:00 less 05:07:09 leaves 18:52:51.
  setClockAfterLastClaim(5 * kHour + 7 * 60 + 9 - 0.0);
  EXPECT_EQ(textOf(status), "Come back in 18:52:51 for your next reward");
  setClockAfterLastClaim(24 * kHour);
  EXPECT_TRUE(calendar().claimOpen());
  claim();
  EXPECT_EQ(store().getInt("CalendarDay"), 2);
  // Day 1 paid a bus and day 2 the 500 coins.
  EXPECT_EQ(store().getInt("UserCash"), 500);
}

TEST_F(RewardCalendar, TwoDaysAwayStartsTheCalendarAgainAtDayOne) {
  open();
  claim();
  setClockAfterLastClaim(24 * kHour);
  claim();
  ASSERT_EQ(store().getInt("CalendarDay"), 2);
  // The 48 hours run from the latest claim, here the second. One second before they are over,
  // index 2, day 3, is still next; at exactly 48 hours it is index 0.
  setClockAfterLastClaim(48 * kHour - 1.0);
  EXPECT_EQ(calendar().nextDayIndex(), 2);
  setClockAfterLastClaim(48 * kHour);
  EXPECT_EQ(calendar().nextDayIndex(), 0);
  EXPECT_FALSE(claimed(1));
  tap(panel + "/Panel/ClaimButton");
  EXPECT_EQ(textOf(popup + "/Panel/Message"), "You got a BHUGATI VEYRON!");  // day 1 again, not day 3
  EXPECT_EQ(store().getInt("CalendarDay"), 1);
  // Still only day 2's coins: the claim after the reset paid the bus of day 1.
  EXPECT_EQ(store().getInt("UserCash"), 500);
}

TEST_F(RewardCalendar, AfterTheLastDayTheCalendarStartsAgainOnceTheNextClaimOpens) {
  store().setInt("CalendarDay", 6);
  open();
  claim();
  EXPECT_EQ(store().getInt("Bus6Status"), 1);
  EXPECT_EQ(store().getInt("CalendarDay"), 7);
  // The full row stays marked while the wait runs, with CalendarDay at 7, one past the last index.
  for (int day = 1; day <= 7; ++day) EXPECT_TRUE(claimed(day));
  // The frame in which the wait ends sets the day back to 0, with no claim needed and well before
  // the 48-hour reset.
  setClockAfterLastClaim(24 * kHour);
  EXPECT_EQ(store().getInt("CalendarDay"), 0);
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(claimed(day));
  EXPECT_TRUE(shown(panel + "/Panel/Cell1/Today"));
}

TEST_F(RewardCalendar, AClockBehindTheLastClaimOpensNothing) {
  open();
  claim();
  // Counted plainly, a clock 30 hours behind would give a wait of 54 hours. The text stops at the
  // full 24 and the claim stays shut.
  setClockAfterLastClaim(-30 * kHour);
  EXPECT_FALSE(calendar().claimOpen());
  EXPECT_EQ(textOf(status), "Come back in 24:00:00 for your next reward");
  claim();
  EXPECT_EQ(store().getInt("CalendarDay"), 1);
}

TEST_F(RewardCalendar, ADamagedClaimTimeCountsAsNoClaimYet) {
  // The text is no number, so it counts as no claim time and the calendar is open. The day is
  // kept, though: index 3 still pays day 4 and does not fall back to day 1.
  store().setString("CalendarLastClaim", "last tuesday");
  store().setInt("CalendarDay", 3);
  open();
  EXPECT_TRUE(calendar().claimOpen());
  claim();
  EXPECT_EQ(store().getInt("UserCash"), 2000);  // day 4's cash
}

}  // namespace
}  // namespace busline::test
