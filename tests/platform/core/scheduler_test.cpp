// Delayed calls and timed routines: game time or real time, what hiding and
// destroying their owner does to them.

#include <gtest/gtest.h>

#include "test_scene.h"

namespace busline::test {
namespace {

class Scheduling : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadSceneText(R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}]})");
    frames(1);
    p_ = probe("P");
  }
  Probe* p_ = nullptr;
};

struct DelayCase {
  float timeScale;
  float delay;
  int framesBefore;  // frames of 1/60 s after which the call has not run yet
  int framesAfter;   // ... and after which it has
};

class DelayedCall : public Scheduling, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedCall, CountsGameTime) {
  const DelayCase c = GetParam();
  engine_->time().setTimeScale(c.timeScale);
  p_->invoke("Ping", c.delay);
  frames(c.framesBefore);
  EXPECT_EQ(p_->pings, 0);
  frames(c.framesAfter - c.framesBefore);
  EXPECT_EQ(p_->pings, 1);
  frames(120);
  EXPECT_EQ(p_->pings, 1) << "a delayed call runs once";
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedCall,
                         ::testing::Values(DelayCase{1.0f, 1.0f, 59, 60}, DelayCase{0.5f, 1.0f, 119, 120},
                                           DelayCase{1.0f, 0.0f, 0, 1}, DelayCase{0.2f, 1.5f, 449, 450}));

TEST_F(Scheduling, NothingRunsAtTimeScaleZero) {
  engine_->time().setTimeScale(0.0f);
  p_->invoke("Ping", 0.5f);
  frames(600);
  EXPECT_EQ(p_->pings, 0);
  engine_->time().setTimeScale(1.0f);
  frames(31);
  EXPECT_EQ(p_->pings, 1);
}

TEST_F(Scheduling, RepeatedCallRunsAtOnceThenEveryInterval) {
  p_->invokeRepeating("Ping", 0.0f, 1.0f);
  frames(1);
  EXPECT_EQ(p_->pings, 1);
  frames(60 * 3);
  EXPECT_EQ(p_->pings, 4);
  p_->cancelInvoke("Ping");
  frames(120);
  EXPECT_EQ(p_->pings, 4);
}

TEST_F(Scheduling, DelayedCallKeepsRunningWhileHiddenAndEndsWithItsComponent) {
  p_->invoke("Ping", 0.5f);
  p_->gameObject().setActive(false);
  frames(31);
  EXPECT_EQ(p_->pings, 1) << "hidden objects still get their delayed calls";
  p_->invoke("Ping", 0.5f);
  engine_->destroy(&p_->gameObject());
  frames(60);  // no crash, nothing called on the destroyed component
  EXPECT_EQ(engine_->scheduler().pendingCalls(), 0u);
}

TEST_F(Scheduling, RoutineWaitsInGameTimeAndEndsForGoodWhenHidden) {
  p_->startRoutine("Blink");
  EXPECT_EQ(journal().back(), "P.blink-begin") << "runs at once to its first wait";
  frames(30);
  p_->gameObject().setActive(false);
  p_->gameObject().setActive(true);
  frames(120);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "P.blink-end"), 0);
  EXPECT_EQ(engine_->scheduler().runningRoutines(), 0u);
}

TEST_F(Scheduling, RoutineWaitsOfEachKind) {
  engine_->time().setTimeScale(0.5f);
  std::vector<std::string> marks;
  auto routine = [](std::vector<std::string>* out) -> Routine {
    co_await nextFrame();
    out->push_back("next");
    co_await waitRealSeconds(0.5f);
    out->push_back("real");
    co_await waitSeconds(0.5f);
    out->push_back("game");
  };
  p_->startRoutine(routine(&marks));
  EXPECT_TRUE(marks.empty());
  frames(1);
  EXPECT_EQ(marks, (std::vector<std::string>{"next"}));
  frames(29);
  EXPECT_EQ(marks.size(), 1u);
  frames(1);
  EXPECT_EQ(marks.back(), "real");  // 0.5 s of real time whatever the scale
  frames(59);
  EXPECT_EQ(marks.size(), 2u);
  frames(1);
  EXPECT_EQ(marks.back(), "game");  // 0.5 s of game time is 1 s of real time at scale 0.5
}

// A local whose destructor tells us it ran: destroying the owner mid-wait must
// run it, so nothing leaks.
struct Tracker {
  int* alive;
  explicit Tracker(int* a) : alive(a) { ++*alive; }
  ~Tracker() { --*alive; }
};

TEST_F(Scheduling, DestroyingTheOwnerMidWaitReleasesTheRoutine) {
  int alive = 0;
  auto routine = [](int* counter) -> Routine {
    Tracker t(counter);
    co_await waitSeconds(10.0f);
  };
  p_->startRoutine(routine(&alive));
  EXPECT_EQ(alive, 1);
  engine_->destroy(&p_->gameObject());
  frames(1);
  EXPECT_EQ(alive, 0);
}

TEST_F(Scheduling, RoutineThatHidesItsOwnObjectEndsSafely) {
  auto routine = [](GameObject* self, int* steps) -> Routine {
    ++*steps;
    self->setActive(false);  // ends this very routine while it runs
    co_await nextFrame();
    ++*steps;
  };
  int steps = 0;
  p_->startRoutine(routine(&p_->gameObject(), &steps));
  frames(3);
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace busline::test
