#pragma once
// TrafficCars: the level's traffic. At start it adds as many cars of
// `carTemplate` as the city's TrafficLanes density asks for, spread over the
// lanes clear of the bus and of each other; every fixed step it drives them
// and the cars placed in the scene (their TrafficDriver) along the lanes,
// each watching the others, the vehicles tagged "Player" and the person on foot.
// A car that comes to a dead end, or gives up waiting for the bus across its
// way, drives on from a free place on the lanes well away from the bus.
//
// The cars it adds are solid (their body and stop zone switched on) only
// within kSolidWithin of the bus or a walker, looked at every 2 s, for the
// physics' sake: near the player they are as ever. The cars the scene places
// (an episode's car to fine, the police car) are never switched.
//
// Scene fields: carTemplate, or carTemplates to add a mix of shapes (one
// picked per car from the seed, each as often as it is listed); stoppable
// (false: the added cars take no part in traffic stops, their TrafficStop is
// off), seed, colours (painted on each added car's "Body" mesh, where it has
// one). A car's child "BrakeLights" shows while it slows down or stands.

#include <random>
#include <string>
#include <vector>

#include "city/traffic_driver.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class TrafficLanes;
class BoxCollider;
class EnableTrafficColliders;

// The footprint on the road of a tagged object (the bus, a walker): its solid
// box collider, or a person's size.
RoadObstacle roadFootprint(const GameObject& object);

class TrafficCars : public Component {
 public:
  static void describe(ClassBuilder<TrafficCars>& c);
  static constexpr float kClearOfBusAtStart = 15.0f;  // m
  static constexpr float kClearOfBusLater = 60.0f;    // m: out of the player's sight round the blocks
  static constexpr float kClearOfCars = 14.0f;        // m between cars where one is placed
  static constexpr float kSolidWithin = 150.0f;       // m from the bus or a walker where added cars are solid
  static constexpr float kStandingSpeed = 0.5f;       // m/s below which a car holds its brake

  std::string carTemplate = "city/traffic_car";
  std::vector<std::string> carTemplates;
  bool stoppable = true;
  int seed = 1;
  std::vector<Color> colours;

  void start() override;
  void fixedUpdate() override;

  const std::vector<Ref<TrafficDriver>>& drivers() const { return drivers_; }
  TrafficLanes* lanes() const { return lanes_.get(); }
  // Everything on the road this step: the cars, what is tagged "Player", the walker.
  const std::vector<RoadObstacle>& obstacles() const { return obstacles_.all(); }

 private:
  void spawn(int count);
  bool placeFreely(TrafficDriver& driver, float clearOfBus);
  void gatherObstacles();
  void gatherPlayers();
  void switchFarCars();

  struct AddedCar {
    Ref<TrafficDriver> driver;
    Ref<BoxCollider> body;
    Ref<BoxCollider> zone;  // its stop zone, when it can be stopped
  };
  std::vector<AddedCar> added_;
  Ref<EnableTrafficColliders> colliders_;
  const std::string& templateFor(int car);
  void addDriver(TrafficDriver& driver);
  void showBrakeLights(std::size_t car, float speedBefore);

  Ref<TrafficLanes> lanes_;
  std::vector<Ref<TrafficDriver>> drivers_;
  std::vector<Ref<GameObject>> brakeLights_;  // each driver's, found once; none when it has none
  std::vector<Ref<GameObject>> players_;
  RoadObstacles obstacles_;
  float sincePlayersGathered_ = 1e9f;
  std::mt19937 random_;
  std::vector<std::size_t> picked_;  // carTemplates' index for each added car
  std::mt19937 shapes_;  // apart from random_, so the mix leaves where cars are placed as it was
};

}  // namespace busline
