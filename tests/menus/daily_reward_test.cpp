// The main menu's daily reward panel: its first start, the coins by day, the
// wait between claims and its countdown, the clock set back, a damaged save,
// a claim with nothing open, and the new row after the last day.
#include "menu_scene_fixture.h"

#include <string>

#include "menus/daily_reward.h"
#include "platform/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace busline::test {
namespace {

// In seconds, and equal to the wait the panel ships with.
constexpr double kDay = 86400.0;

// Opens the panel from the main menu at a fixed time and claims by tapping the day buttons. Tests
// move the engine's clock and run a frame, since the panel takes in the new time only when a frame
// runs.
class DailyRewardPanel : public MenuSceneTest {
 protected:
  const std::string panel = "Canvas/DailyRewardPanel";
  const std::string days = panel + "/Panel/Day";
  const std::string text = panel + "/Panel/DisplayText";

  // Opens the main menu at 08:00 on Christmas day and the panel from its button.
  void open() {
    engine->clock().set(ticksFromCalendar(2026, 12, 25, 8, 0, 0));
    load("MainMenu");
    tap("Canvas/MainMenuButtons/DailyRewardButton");
  }
  DailyReward& reward() { return component<DailyReward>(panel); }
  Button& dayButton(int day) { return component<Button>(days + std::to_string(day)); }
  bool marked(int day) { return shown(days + std::to_string(day) + "/Claimed"); }
  // Reward effects made so far (the template and its copies).
  size_t effects() { return object(panel + "/Panel").childCount(); }
  // Uses an ordinary frame. Tests that need an exact time set the clock themselves and run a frame
  // of zero length.
  void passSeconds(double seconds) {
    engine->clock().advance(seconds);
    frame();
  }
};

TEST_F(DailyRewardPanel, FirstStartOnAFreshStoreOffersTheFirstDayAtOnce) {
  open();
  EXPECT_TRUE(shown(panel));
  EXPECT_FALSE(shown("Canvas/MainMenuButtons"));
  // The first start writes both keys. A LastRewarded of "0" stands for no claim yet, which is why
  // the first day is open without a wait.
  EXPECT_EQ(store().getInt("FirstDay"), 1);
  EXPECT_EQ(store().getString("LastRewarded"), "0");
  EXPECT_EQ(reward().secondsToWait, 86400);  // the shipped wait: one day
  EXPECT_TRUE(reward().canGetReward);
  // The two flags differ: interactable tells whether the day can be claimed now, while enabled()
  // turns false once it has been claimed.
  EXPECT_TRUE(dayButton(1).interactable && dayButton(1).enabled());
  EXPECT_FALSE(dayButton(2).interactable);
  EXPECT_EQ(textOf(text), "Claim Today Reward!");
}

TEST_F(DailyRewardPanel, EachDayPaysItsCoinsAndAdvancesTheDay) {
  open();
  // These are running balances, not the pay of each day: day 3 adds 1000 to the 500 of day 1, and
  // day 5 adds 12000 to make 13500. Where a figure repeats, the balance did not change that day.
  const int expectedCoins[] = {500, 500, 1500, 1500, 13500, 13500, 13500};
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    tap(days + std::to_string(day));
    EXPECT_EQ(store().getInt("Score_Coins"), expectedCoins[day - 1]);
    EXPECT_EQ(store().getInt("Day"), day);
    EXPECT_TRUE(marked(day));
    EXPECT_FALSE(dayButton(day).enabled());
    passSeconds(kDay);
  }
}

TEST_F(DailyRewardPanel, TheWaitMustBeStrictlyOverAndTheCountdownCountsWholeSeconds) {
  open();
  // Shortened after open(), so the limit can be tested with small numbers.
  reward().secondsToWait = 10;
  tap(days + "1");
  // The panel's own claim time is the base for the steps below, as the clock may have moved on
  // since the tap.
  const ClockTicks claimed = reward().lastRewarded;
  EXPECT_EQ(store().getString("LastRewarded"), std::to_string(claimed));

  engine->clock().set(claimed + 10 * Clock::kTicksPerSecond);  // exactly 10 s
  engine->runFrame(0.0f);
  EXPECT_FALSE(reward().canGetReward);
  EXPECT_FALSE(dayButton(2).interactable);
  EXPECT_EQ(textOf(text), "00h 00m 00s");
  // 10'000 ticks are one millisecond. At exactly 10 s the countdown already reads zero, but the
  // reward opens only past that point.
  engine->clock().set(claimed + 10 * Clock::kTicksPerSecond + 10'000);  // one millisecond more
  engine->runFrame(0.0f);
  EXPECT_TRUE(reward().canGetReward);
  EXPECT_TRUE(dayButton(2).interactable);
  EXPECT_EQ(textOf(text), "Claim Today Reward!");
}

TEST_F(DailyRewardPanel, TheShippedWaitCountsDownInHoursMinutesAndSeconds) {
  open();
  tap(days + "1");
  const ClockTicks claimed = reward().lastRewarded;
  // Each elapsed time is written as the day less what should remain. Parts of a second are cut
  // off, not rounded: 59.6 s left shows 59, and 0.4 s left shows zero.
  struct Case {
    double elapsed;
    const char* shows;
  } cases[] = {
      {kDay - (5 * 3600 + 7 * 60 + 9), "05h 07m 09s"},
      {kDay - (3600 + 2 * 60 + 5.4), "01h 02m 05s"},
      {kDay - 59.6, "00h 00m 59s"},  // never "60s"
      {kDay - 0.4, "00h 00m 00s"},
      {1.0, "23h 59m 59s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // Set from the claim time for each case rather than moved on from the one before, so the cases
    // can stand in any order; the last one goes back to one second after the claim.
    engine->clock().set(claimed + static_cast<ClockTicks>(c.elapsed * Clock::kTicksPerSecond));
    engine->runFrame(0.0f);
    EXPECT_EQ(textOf(text), c.shows);
  }
}

TEST_F(DailyRewardPanel, AClockSetBackBeforeTheLastClaimOpensNothingAndShowsTheFullWait) {
  open();
  tap(days + "1");
  // The clock is now about three hours before the claim. The text shows the full 24 hours, not 27,
  // and the tap on day 2 further down changes nothing.
  engine->clock().advance(-3 * 3600.0);
  engine->runFrame(0.0f);
  EXPECT_FALSE(reward().canGetReward);
  EXPECT_FALSE(dayButton(2).interactable);
  EXPECT_EQ(textOf(text), "24h 00m 00s");
  tap(days + "2");
  EXPECT_EQ(store().getInt("Day"), 1);
  EXPECT_EQ(store().getInt("Score_Coins"), 500);
}

TEST_F(DailyRewardPanel, ADamagedClaimTimeCountsAsNoClaimYet) {
  for (const char* damaged : {"yesterday", "-5", "12 34", "", "99999999999999999999999"}) {
    SCOPED_TRACE(damaged);
    // Calling the pair by hand gives each string a fresh store and engine. Without it the coins
    // would add up from one round to the next and the check for 1000 would fail.
    TearDown();
    SetUp();
    // Marks this as a later start. A first start would write "0" over the damaged text before it
    // could be read.
    store().setInt("FirstDay", 1);
    // Words, a minus sign, a space between digits and a number too large for 64 bits must all be
    // read as 0, no claim yet.
    store().setString("LastRewarded", damaged);
    store().setInt("Day", 2);
    open();
    EXPECT_EQ(reward().lastRewarded, 0u);
    EXPECT_TRUE(reward().canGetReward);
    // Day 2 is kept from the store, so day 3 is next and pays its 1000.
    tap(days + "3");
    EXPECT_EQ(store().getInt("Score_Coins"), 1000);
    EXPECT_EQ(store().getInt("Day"), 3);
  }
}

TEST_F(DailyRewardPanel, AClaimWithNothingOpenDoesNothing) {
  open();
  tap(days + "1");
  // effects() counts every child of the panel, so only the change in it tells whether an effect
  // was made.
  const size_t effectsAfterClaim = effects();
  ASSERT_FALSE(reward().canGetReward);
  // Called directly because a tap would stop at the button, which is not interactable now. The
  // handler itself has to refuse.
  reward().GetReward();  // as a press that reaches the handler while the wait runs
  frame();
  EXPECT_EQ(effects(), effectsAfterClaim);
  EXPECT_TRUE(dayButton(2).enabled());
  EXPECT_FALSE(marked(2));
  EXPECT_EQ(store().getInt("Day"), 1);
  EXPECT_EQ(store().getInt("Score_Coins"), 500);
  passSeconds(kDay);
  tap(days + "2");
  EXPECT_EQ(store().getInt("Day"), 2);
}

// Each claim's coins burst out of the claimed day's button.
TEST_F(DailyRewardPanel, EveryClaimShowsTheRewardEffectOnTheClaimedDay) {
  open();
  for (int day : {1, 2, 3}) {
    // The first day is open at once; the later ones need the wait to pass.
    if (day > 1) passSeconds(kDay);
    const size_t before = effects();
    tap(days + std::to_string(day));
    EXPECT_EQ(effects(), before + 1);
    // The count before the tap is also the index of the child added by it.
    GameObject* copy = object(panel + "/Panel").child(before);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "RewardEffect");
    EXPECT_TRUE(copy->activeInHierarchy());
    frame();
    const Vec2 cell = component<RectTransform>(days + std::to_string(day)).screenCenter();
    const Vec2 burst = copy->getComponent<RectTransform>()->screenCenter();
    EXPECT_LT(glm::length(burst - cell), 1.0f) << "day " << day << ": the burst at (" << burst.x << ", " << burst.y
                                               << "), the day's button at (" << cell.x << ", " << cell.y << ")";
  }
}

TEST_F(DailyRewardPanel, AfterTheLastDayTheRowStartsAgainClearedOnceTheNextRewardOpens) {
  store().setInt("FirstDay", 1);
  store().setInt("Day", 6);
  // With no claim time the seventh day is open from the start, and Day 6 marks the six before it.
  store().setString("LastRewarded", "0");
  open();
  for (int day = 1; day <= 6; ++day) EXPECT_TRUE(marked(day));
  tap(days + "7");
  EXPECT_EQ(store().getInt("Day"), 7);
  for (int day = 1; day <= 7; ++day) EXPECT_TRUE(marked(day));  // the whole week while the wait runs
  EXPECT_FALSE(dayButton(1).interactable);

  passSeconds(kDay);
  // The reset comes with the frame that ends the wait, before any claim is made.
  EXPECT_EQ(store().getInt("Day"), 0);
  for (int day = 2; day <= 7; ++day) EXPECT_FALSE(marked(day));
  EXPECT_TRUE(dayButton(1).interactable && dayButton(1).enabled());
  tap(days + "1");
  EXPECT_EQ(store().getInt("Day"), 1);
  EXPECT_EQ(store().getInt("Score_Coins"), 500);  // a new week pays its first day again
}

TEST_F(DailyRewardPanel, ALaterStartMarksTheClaimedDaysAndTheNextOne) {
  store().setInt("FirstDay", 1);
  store().setInt("Day", 2);
  // Claimed at 07:00 and viewed at 08:00, one hour of the 24 is gone and 23 remain.
  store().setString("LastRewarded", std::to_string(ticksFromCalendar(2026, 12, 25, 7, 0, 0)));
  open();
  // Loading and tapping may have moved the clock since open() set it; setting it again makes the
  // countdown exact.
  engine->clock().set(ticksFromCalendar(2026, 12, 25, 8, 0, 0));
  engine->runFrame(0.0f);
  EXPECT_TRUE(marked(1));
  EXPECT_TRUE(marked(2));
  EXPECT_TRUE(marked(3));  // the next day's, hidden again once it opens
  EXPECT_FALSE(marked(4));
  EXPECT_EQ(textOf(text), "23h 00m 00s");
  // The extra second is needed because the wait must be strictly over.
  passSeconds(23 * 3600.0 + 1.0);
  EXPECT_FALSE(marked(3));
  EXPECT_TRUE(dayButton(3).interactable);
}

}  // namespace
}  // namespace busline::test
