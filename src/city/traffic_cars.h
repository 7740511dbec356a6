#pragma once
// TrafficCars: the level's traffic. At start it adds as many cars of
// `carTemplate` as the city's TrafficLanes density asks for, spread over the
// lanes clear of the bus and of each other; every fixed step it drives them
// and the cars placed in the scene (their TrafficDriver) along the lanes,
// each watching the others, the vehicles tagged "Player" and the person on foot.
// A car that comes to a dead end drives on from a free place on the lanes
// well away from the bus.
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

class TrafficCars : public Component {
 public:
  static void describe(ClassBuilder<TrafficCars>& c);
  static constexpr float kClearOfBusAtStart = 15.0f;  // m
  static constexpr float kClearOfBusLater = 60.0f;    // m: out of the player's sight round the blocks
  static constexpr float kClearOfCars = 14.0f;        // m between cars where one is placed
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
  const std::vector<RoadObstacle>& obstacles() const { return obstacles_; }

 private:
  void spawn(int count);
  bool placeFreely(TrafficDriver& driver, float clearOfBus);
  void gatherObstacles();
  void gatherPlayers();
  const std::string& templateFor(int car);
  void addDriver(TrafficDriver& driver);
  void showBrakeLights(std::size_t car, float speedBefore);

  Ref<TrafficLanes> lanes_;
  std::vector<Ref<TrafficDriver>> drivers_;
  std::vector<Ref<GameObject>> brakeLights_;  // each driver's, found once; none when it has none
  std::vector<Ref<GameObject>> players_;
  std::vector<RoadObstacle> obstacles_;
  float sincePlayersGathered_ = 1e9f;
  std::mt19937 random_;
  std::vector<std::size_t> picked_;  // carTemplates' index for each added car
  std::mt19937 shapes_;  // apart from random_, so the mix leaves where cars are placed as it was
};

}  // namespace busline
