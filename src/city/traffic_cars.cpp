/*
 * Fills the lanes with cars and drives them on every physics step. The start takes in the drivers
 * already in the scene, then spawns more up to the lanes' car count; each step then lists the
 * obstacles, moves every active driver against them and places a driver elsewhere when its step
 * fails. drivers_ and brakeLights_ run in parallel by index, while added_ holds only spawned cars,
 * whose colliders are switched by their distance from the players. Without valid lanes nothing is
 * spawned or moved.
 */
#include "city/traffic_cars.h"

#include <spdlog/spdlog.h>

#include "city/scene_helpers.h"
#include "city/traffic_colliders.h"
#include "city/traffic_lanes.h"
#include "city/walking_driver.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/time.h"

namespace busline {

namespace {

constexpr int kPlacingTries = 60;
constexpr float kPlayersEvery = 2.0f;  // s between looks for the bus and the walkers (a walk through the scene)

}  // namespace

// The footprint of a tagged object: its solid box collider, or a person's size.
RoadObstacle roadFootprint(const GameObject& object) {
  // Starts as a person, 0.8 m square; only a box that is not a trigger replaces that size.
  RoadObstacle o{&object, nullptr, object.position(), object.forward(), 0.4f, 0.4f};
  if (const auto* box = object.getComponent<BoxCollider>(); box && !box->isTrigger()) {
    const Vec3 size = box->size() * object.localScale();
    o.halfLength = size.z / 2.0f;
    o.halfWidth = size.x / 2.0f;
    // The offset is rotated first and then loses its height, so the centre stays at the object's
    // own y.
    o.centre = object.position() + object.rotation() * box->center() * Vec3(1.0f, 0.0f, 1.0f);
  }
  return o;
}

void TrafficCars::describe(ClassBuilder<TrafficCars>& c) {
  c.field("carTemplate", &TrafficCars::carTemplate)
      .field("carTemplates", &TrafficCars::carTemplates)
      .field("stoppable", &TrafficCars::stoppable)
      .field("seed", &TrafficCars::seed)
      .field("colours", &TrafficCars::colours);
}

void TrafficCars::start() {
  random_.seed(static_cast<unsigned>(seed));
  // Shapes have their own generator, so drawing them does not shift the places drawn from random_.
  shapes_.seed(static_cast<unsigned>(seed) + 1u);
  lanes_ = scene().findObjectOfType<TrafficLanes>();
  if (!lanes_ || !lanes_->valid()) return;
  // Must come before spawn, since placeFreely measures the distance to these players.
  gatherPlayers();
  // The scene's own drivers are registered first, so spawned cars keep clear of them.
  for (TrafficDriver* driver : scene().findObjectsOfType<TrafficDriver>()) {
    addDriver(*driver);
    if (!driver->startLane.empty() &&
        !driver->place(lanes_->lanes(), lanes_->lanes().laneIndex(driver->startLane), driver->startDistance))
      spdlog::warn("city: {}: TrafficDriver.startLane \"{}\" is no lane", driver->gameObject().path(), driver->startLane);
  }
  spawn(lanes_->carCount());
  // Sets the colliders now instead of leaving them until the first regular look, over 2 s later.
  switchFarCars();
}

void TrafficCars::spawn(int count) {
  colliders_ = scene().findObjectOfType<EnableTrafficColliders>();
  EnableTrafficColliders* colliders = colliders_.get();
  for (int i = 0; i < count; ++i) {
    GameObject* car = nullptr;
    try {
      // A template that throws ends the spawning; the cars added so far stay.
      car = instantiateTemplate(scene(), templateFor(i), &gameObject());
    } catch (const std::exception& error) {
      spdlog::error("city: TrafficCars template \"{}\": {}", templateFor(i), error.what());
      return;
    }
    car->setName("TrafficCar" + std::to_string(i + 1));
    auto* driver = car->getComponent<TrafficDriver>();
    if (!driver) {
      spdlog::error("city: TrafficCars template \"{}\" has no TrafficDriver", templateFor(i));
      engine().destroy(car);
      return;
    }
    // Gives each car its own seed: with seed 7, the car at index 3 gets 7003.
    driver->seed(static_cast<unsigned>(seed * 1000 + i));
    // Colours are dealt in turn: with three colours, the car at index 4 gets colours[1].
    if (!colours.empty()) {
      if (GameObject* body = car->findChild("Body"))
        if (Component* mesh = componentByClass(*body, "MeshRenderer"))
          writeField(*mesh, "color", Value(colours[static_cast<size_t>(i) % colours.size()]));
    }
    if (!stoppable) {
      // Not stopped by the bus: neither its script nor its zone (a trigger that would meet the whole street).
      if (Component* stop = componentByClass(*car, "TrafficStop")) stop->setEnabled(false);
      for (BoxCollider* zone : car->getComponents<BoxCollider>())
        if (zone->isTrigger()) zone->setEnabled(false);
    }
    // Until that script has fired, new bodies join its list, and switchFarCars leaves bodies
    // alone.
    if (colliders && !colliders->fired()) {
      if (GameObject* body = car->findChild("Body"))
        if (auto* box = body->getComponent<BoxCollider>()) colliders->trafficCars.push_back(box);
    }
    // Placed before it is registered, so a car that finds no room can be destroyed without leaving
    // an entry in drivers_ or added_.
    if (!placeFreely(*driver, kClearOfBusAtStart)) {
      engine().destroy(car);
      return;  // the lanes are full
    }
    addDriver(*driver);
    AddedCar added{driver, nullptr, nullptr};
    if (GameObject* body = car->findChild("Body")) added.body = body->getComponent<BoxCollider>();
    // The zone is recorded only for stoppable cars; otherwise switchFarCars would turn on again
    // the zone that was disabled above.
    if (stoppable)
      for (BoxCollider* zone : car->getComponents<BoxCollider>())
        if (zone->isTrigger()) added.zone = zone;
    added_.push_back(added);
  }
}

// The shape of added car number `car`: drawn once per car, in order, from the seed.
const std::string& TrafficCars::templateFor(int car) {
  if (carTemplates.empty()) return carTemplate;
  // Picks are kept, so asking again for the same car, as the error messages do, names the same
  // template and draws nothing new.
  if (static_cast<int>(picked_.size()) <= car) {
    std::uniform_int_distribution<std::size_t> pick(0, carTemplates.size() - 1);
    while (static_cast<int>(picked_.size()) <= car) picked_.push_back(pick(shapes_));
  }
  return carTemplates[picked_[static_cast<std::size_t>(car)]];
}

void TrafficCars::addDriver(TrafficDriver& driver) {
  drivers_.push_back(&driver);
  // Pushed for every driver, with or without lamps, to keep the index equal to the one in
  // drivers_.
  brakeLights_.push_back(driver.gameObject().findChild("BrakeLights"));
}

// Lit while the car slows or stands in the lane, as a driver holds it on the brake.
void TrafficCars::showBrakeLights(std::size_t car, float speedBefore) {
  GameObject* lamps = brakeLights_[car].get();
  if (!lamps) return;
  const TrafficDriver& driver = *drivers_[car];
  // The small margin keeps rounding noise at a steady speed from lighting the lamps.
  const bool braking = !driver.parked() && (driver.speed() < speedBefore - 1e-4f || driver.speed() < kStandingSpeed);
  if (lamps->activeSelf() != braking) lamps->setActive(braking);
}

bool TrafficCars::placeFreely(TrafficDriver& driver, float clearOfBus) {
  const LaneNetwork& network = lanes_->lanes();
  const float total = network.totalLength();
  std::uniform_real_distribution<float> along(0.0f, total);
  // Gives up after kPlacingTries random places and returns false; the driver is then left where it
  // was.
  for (int attempt = 0; attempt < kPlacingTries; ++attempt) {
    float at = along(random_);
    int lane = 0;
    // Turns a distance along all lanes laid end to end into a lane and a place on it, so longer
    // lanes get proportionally more cars. With lanes of 50 m and 30 m, a draw of 60 becomes 10 m
    // into lane 1. The last lane takes whatever is left.
    while (lane + 1 < static_cast<int>(network.lanes().size()) && at > network.lanes()[static_cast<size_t>(lane)].length()) {
      at -= network.lanes()[static_cast<size_t>(lane)].length();
      ++lane;
    }
    const Vec3 p = network.pointAt(lane, at);
    bool clear = true;
    for (const Ref<GameObject>& player : players_)
      if (player && player->activeInHierarchy() && glm::length(player->position() - p) < clearOfBus) clear = false;
    for (const Ref<TrafficDriver>& other : drivers_)
      if (other && other.get() != &driver && glm::length(other->gameObject().position() - p) < kClearOfCars) clear = false;
    if (clear) return driver.place(network, lane, at);
  }
  return false;
}

// The list may hold inactive objects, so each reader checks activeInHierarchy for itself.
void TrafficCars::gatherPlayers() {
  players_.clear();
  for (GameObject* object : scene().findAllWithTag("Player")) players_.push_back(object);
  for (WalkingDriver* walker : scene().findObjectsOfType<WalkingDriver>(true)) players_.push_back(&walker->gameObject());
  sincePlayersGathered_ = 0.0f;
}

void TrafficCars::switchFarCars() {
  // Before the level's first second the bodies keep the scene's state (off): that switch is the rules'.
  const bool bodiesOn = !colliders_ || colliders_->fired();
  for (const AddedCar& car : added_) {
    if (!car.driver) continue;
    const Vec3 p = car.driver->gameObject().position();
    bool near = false;
    for (const Ref<GameObject>& player : players_) {
      if (!player || !player->activeInHierarchy()) continue;
      const Vec3 d = player->position() - p;
      // Squared distances on the ground spare a square root, and a difference in height does not
      // count.
      if (d.x * d.x + d.z * d.z < kSolidWithin * kSolidWithin) near = true;
    }
    // Only the body waits for the colliders script; the zone follows the distance from the start.
    if (car.body && bodiesOn) car.body->setEnabled(near);
    if (car.zone) car.zone->setEnabled(near);
  }
}

void TrafficCars::gatherObstacles() {
  obstacles_.clear();
  for (const Ref<TrafficDriver>& driver : drivers_)
    if (driver && driver->gameObject().activeInHierarchy() && driver->placed()) obstacles_.add(driver->footprint());
  for (const Ref<GameObject>& player : players_)
    if (player && player->activeInHierarchy()) obstacles_.add(roadFootprint(*player));
}

void TrafficCars::fixedUpdate() {
  if (!lanes_ || !lanes_->valid()) return;
  sincePlayersGathered_ += time().deltaTime();
  // gatherPlayers resets the timer, and switchFarCars has to follow it to measure against the
  // fresh list.
  if (sincePlayersGathered_ > kPlayersEvery) {
    gatherPlayers();
    switchFarCars();
  }
  // Rebuilt once per step, before any driver moves; the same list then serves all of them.
  gatherObstacles();
  for (std::size_t i = 0; i < drivers_.size(); ++i) {
    TrafficDriver* driver = drivers_[i].get();
    // A destroyed driver leaves an empty entry, which is skipped and not erased, because erasing
    // it would shift the indexes against brakeLights_.
    if (!driver || !driver->gameObject().activeInHierarchy()) continue;
    // Read before the step changes it; showBrakeLights compares the two speeds to see whether the
    // car slowed.
    const float speedBefore = driver->speed();
    if (!driver->step(lanes_->lanes(), lanes_->signalSeconds(), obstacles_, time().deltaTime()))
      placeFreely(*driver, kClearOfBusLater);
    showBrakeLights(i, speedBefore);
  }
}

}  // namespace busline
