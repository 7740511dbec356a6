/*
 * Follows a bus stop from the moment a bus stands in its bay until its passenger has walked off.
 * Nothing is driven here: a helper sets Bus1's pose directly, and a few frames are run so that the
 * stop scripts notice. While the bus stays in the bay a ring fills, then the stop locks in and
 * holds the buses, and the door button sends the passenger walking. The second fixture builds on
 * the first, because the final stop stays hidden until the first one has ended. The two stop
 * scripts count passengers in separate static counters, which the tests read and sometimes set.
 */
#include "city/final_position_script.h"
#include "city/gameplay_script.h"
#include "city/parking_position_script.h"
#include "city_fixture.h"
#include "platform/anim/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

// tests/city/data/StopTest.json: a bus stop at the origin facing +z, the final
// stop at (0, 0, 80) facing +x (hidden until the first stop ends), six buses.
class BusStop : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    load("StopTest");
  }
  ParkingPositionScript& stop() { return component<ParkingPositionScript>("Objectives/BusStop1"); }
  FinalPositionScript& finalStop() { return component<FinalPositionScript>("Objectives/FinalStop"); }
  Image& ring() { return component<Image>("Canvas/ParkingRing"); }
  GameObject& bus() { return at("Cars/Bus1"); }
  // The velocity is zeroed as well, otherwise the body would carry its old speed on from the new
  // place.
  void putBus(Vec3 where, float yaw = 0.0f) {
    bus().setPosition(where);
    bus().setEulerAngles({0.0f, yaw, 0.0f});
    component<RigidBody>("Cars/Bus1").setVelocity(Vec3(0.0f));
  }
  // The pose is a little off on purpose of the checks: 0.4 sideways, 0.5 ahead and 3 degrees askew
  // still counts as parked, and the lock-in test can then see the bus pulled exactly into line.
  void driveIntoTheBay() {
    putBus({0.4f, 0.05f, 0.5f}, 3.0f);
    runFrames(2);
    ASSERT_TRUE(stop().isInParkingPosition());
  }
  // Frames until the stop locks the bus in.
  int framesToLockIn() {
    // The cap ends the loop when a stop never locks in: 200 frames of 1/60 s are about 3.3 s, well
    // past the one second needed. Callers judge the result by the returned count or by asking the
    // stop again.
    int frames = 0;
    while (!stop().isReadyTostartParking() && frames < 200) {
      runFrames(1);
      ++frames;
    }
    return frames;
  }
  void lockIn() {
    driveIntoTheBay();
    framesToLockIn();
    ASSERT_TRUE(stop().isReadyTostartParking());
  }
};

TEST_F(BusStop, TheRingFillsForOneSecondOfGameTimeAndLocksInTheFrameAfterItIsFull) {
  driveIntoTheBay();
  EXPECT_TRUE(shown("Canvas/ParkingRing"));
  // The flag is checked before each frame, so locking in while the ring is still filling fails at
  // once. A tolerance of 2.5 frames accepts 58 to 62 frames, which leaves room for what filled
  // during the two frames of driving in.
  int framesToFull = 0;
  while (ring().fillAmount() < 1.0f && framesToFull < 200) {
    EXPECT_FALSE(stop().isReadyTostartParking());
    runFrames(1);
    ++framesToFull;
  }
  // About 60 frames of 1/60 s; the ring stops at exactly 1.
  EXPECT_NEAR(framesToFull * kFrame, 1.0f, 2.5f * kFrame);
  EXPECT_EQ(ring().fillAmount(), 1.0f);
  EXPECT_FALSE(stop().isReadyTostartParking());
  // Being full and locking in are separate frames: the ring is seen at 1 first, and the next
  // update locks the bus in and empties the ring.
  runFrames(1);
  EXPECT_TRUE(stop().isReadyTostartParking());
  EXPECT_EQ(ring().fillAmount(), 0.0f);
}

TEST_F(BusStop, NothingFillsWhileTheGameIsPaused) {
  driveIntoTheBay();
  const float before = ring().fillAmount();
  engine_.time().setTimeScale(0.0f);
  // These 3 seconds would fill the ring three times over at normal speed. At time scale 0 the fill
  // must not change at all, hence the exact comparison.
  runSeconds(3.0f, kCoarseFrame);
  EXPECT_EQ(ring().fillAmount(), before);
  EXPECT_FALSE(stop().isReadyTostartParking());
}

TEST_F(BusStop, LeavingTheBayEarlyStartsTheWaitAgain) {
  driveIntoTheBay();
  runSeconds(0.5f);
  EXPECT_GT(ring().fillAmount(), 0.3f);
  // Forty units behind the stop is out of the bay, so the half-filled ring must go back to zero
  // and disappear.
  putBus({0.0f, 0.05f, -40.0f});
  runFrames(2);
  EXPECT_FALSE(stop().isInParkingPosition());
  EXPECT_EQ(ring().fillAmount(), 0.0f);
  EXPECT_FALSE(shown("Canvas/ParkingRing"));
  driveIntoTheBay();
  // After two frames a fresh wait stands at about 0.03, while one that had kept the earlier half
  // second would be near 0.5.
  EXPECT_LT(ring().fillAmount(), 0.1f);
  // The count includes the extra frame in which the stop locks in, so the tolerance is one frame
  // wider than for the ring alone.
  EXPECT_NEAR(framesToLockIn() * kFrame, 1.0f, 3.5f * kFrame);
}

TEST_F(BusStop, LockInPlacesAndHoldsEveryBusOfTheGroup) {
  lockIn();
  const GameObject& bay = at("Objectives/BusStop1");
  GameObject& cars = at("Cars");
  ASSERT_EQ(cars.childCount(), 6u);
  // Only Bus1 was driven in, yet the lock-in moves and holds every child of Cars, including those
  // that were standing elsewhere.
  for (size_t i = 0; i < cars.childCount(); ++i) {
    GameObject& each = *cars.child(i);
    EXPECT_NEAR(each.position().x, bay.position().x, 1e-3f) << each.name();
    EXPECT_NEAR(each.position().z, bay.position().z, 1e-3f) << each.name();
    EXPECT_NEAR(each.eulerAngles().y, 0.0f, 1e-2f) << each.name();
    EXPECT_TRUE(each.getComponent<RigidBody>()->isKinematic()) << each.name();
  }
  EXPECT_NEAR(at("Cars/Bus6").position().y, 0.05f, 1e-3f);  // each keeps its own height
  EXPECT_FALSE(shown("MainCamera"));
  EXPECT_TRUE(shown("Objectives/BusStop1/ParkingCamera"));
  EXPECT_TRUE(shown("Canvas/DoorOpenButton1"));
  EXPECT_FALSE(shown("Objectives/BusStop1/#0"));
  EXPECT_FALSE(shown("Objectives/BusStop1/arrow"));
}

TEST_F(BusStop, ALockedStopNeverFillsAgain) {
  lockIn();
  // The lock-in left the body kinematic, so it is released before the bus is moved out and back
  // in.
  component<RigidBody>("Cars/Bus1").setIsKinematic(false);
  putBus({0.0f, 0.05f, -40.0f});
  runFrames(2);
  // The stop still reports the bus as parked, which this helper asserts; only the filling stays
  // off. The 1.5 s that follow would be enough for a whole new ring.
  driveIntoTheBay();
  runSeconds(1.5f);
  EXPECT_EQ(ring().fillAmount(), 0.0f);
  EXPECT_TRUE(shown("Canvas/DoorOpenButton1"));
}

TEST_F(BusStop, ThePassengerWalksOffAndTheBusDrivesOn) {
  lockIn();
  GameObject& passenger = at("Objectives/BusStop1/Characters/Passenger");
  tap("Canvas/DoorOpenButton1");
  EXPECT_TRUE(passenger.getComponent<Animator>()->getBool("walk"));
  EXPECT_FALSE(shown("Canvas/DoorOpenButton1"));
  // A Ref reads as null once its object is destroyed, so the end of the stop can be checked
  // without touching a dead object.
  Ref<GameObject> stopObject = &at("Objectives/BusStop1");
  runSeconds(4.0f);
  // The figure reached the end point: counted once, hidden, and the stop ended.
  EXPECT_EQ(ParkingPositionScript::PassengerCount, 1);
  EXPECT_EQ(stopObject.get(), nullptr);
  EXPECT_TRUE(shown("MainCamera"));
  for (size_t i = 0; i < at("Cars").childCount(); ++i) {
    EXPECT_FALSE(at("Cars").child(i)->getComponent<RigidBody>()->isKinematic()) << i;
  }
  EXPECT_TRUE(shown("Objectives/FinalStop"));
  // The final stop keeps its own count, reset when it first shows.
  EXPECT_EQ(FinalPositionScript::PassengerCount, 0);
}

TEST_F(BusStop, AStopEndsOnlyAtACountOfExactlyOne) {
  lockIn();
  Ref<ParkingPositionScript> held = &stop();
  // The door button is not tapped here, so no passenger has been sent walking and the test sets
  // the counter itself. A count of 2 must not end the stop, which shows that the script compares
  // for equality and not for "at least one".
  ParkingPositionScript::PassengerCount = 2;
  runSeconds(0.5f);
  EXPECT_FALSE(held->isPassengerIsInTheBus());
  ParkingPositionScript::PassengerCount = 1;
  // The stop ends in its next update and is gone at the end of that frame.
  runFrames(1);
  EXPECT_EQ(held.get(), nullptr);
  EXPECT_TRUE(shown("Objectives/FinalStop"));
}

class FinalStop : public BusStop {
 protected:
  // Plays the first stop to its end, then parks Bus1 at the final stop, so each test starts just
  // after the final lock-in. The yaw of 90 degrees matches the stop's facing along +x, and the
  // small offsets are again within what the bay accepts.
  void SetUp() override {
    BusStop::SetUp();
    lockIn();
    tap("Canvas/DoorOpenButton1");
    runSeconds(4.0f);
    ASSERT_TRUE(shown("Objectives/FinalStop"));
    component<RigidBody>("Cars/Bus1").setIsKinematic(false);
    putBus({0.5f, 0.05f, 80.3f}, 90.0f);
    runFrames(2);
    ASSERT_TRUE(finalStop().isInParkingPosition());
    int frames = 0;
    while (!finalStop().isReadyTostartParking() && frames++ < 200) runFrames(1);
    ASSERT_TRUE(finalStop().isReadyTostartParking());
  }
};

TEST_F(FinalStop, OpensTheDoorsByItselfAfterOneAndAHalfSecondsOfGameTime) {
  EXPECT_FALSE(shown("Objectives/FinalStop/Characters"));
  EXPECT_TRUE(shown("Objectives/FinalStop/ParkingCamera"));
  // Pausing right after the lock-in shows that the wait counts game time: 3 real seconds are twice
  // the delay and still open nothing.
  engine_.time().setTimeScale(0.0f);
  runSeconds(3.0f);
  EXPECT_FALSE(shown("Objectives/FinalStop/Characters"));
  engine_.time().setTimeScale(1.0f);
  // The two runs bracket the delay: closed after 1.4 s, open after 1.55 s.
  runSeconds(1.4f);
  EXPECT_FALSE(shown("Objectives/FinalStop/Characters"));
  runSeconds(0.15f);
  EXPECT_TRUE(shown("Objectives/FinalStop/Characters"));
  EXPECT_TRUE(at("Objectives/FinalStop/Characters/Passenger").getComponent<Animator>()->getBool("walk"));
}

TEST_F(FinalStop, ThePassengerReachingTheEndCompletesTheLevel) {
  // Starting from a known balance makes the reward visible: 100 plus the 300 shown in the dialog
  // gives 400.
  keys::UserCash.write(store(), 100);
  // Five seconds cover the 1.5 s before the doors open and the passenger's walk. Unlike the first
  // stop, this one is still there afterwards and can be asked for its state.
  runSeconds(5.0f);
  EXPECT_EQ(FinalPositionScript::PassengerCount, 1);
  EXPECT_TRUE(finalStop().isPassengerIsInTheBus());
  EXPECT_TRUE(shown("Canvas/GameCompleteDialog"));
  EXPECT_EQ(keys::UserCash.read(store()), 400);
  EXPECT_EQ(component<Text>("Canvas/GameCompleteDialog/RewardText").text, "300");
  // The stop camera stays and the buses stay held.
  EXPECT_TRUE(shown("Objectives/FinalStop/ParkingCamera"));
  EXPECT_TRUE(component<RigidBody>("Cars/Bus1").isKinematic());
}

}  // namespace
}  // namespace busline::test
