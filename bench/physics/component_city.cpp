// The city as a scene of the engine with the physics components: colliders on
// objects, cars driven by a component, zones that listen for enters, and the
// bus driven through its VehicleInput. One step is the engine's fixed step
// (every fixedUpdate, the physics step, the contact hooks) or, for the frame
// figure, a whole engine frame of 0.02 s (its one fixed step, the updates and
// the end of the frame, where the store writes the frame's "BusSpeed").

#include <vector>

#include "city_layout.h"
#include "city_worlds.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_module.h"
#include "platform/scene.h"

namespace busline::citybench {
namespace {

// Drives a car up and down its lane.
class LaneDriver : public Component {
 public:
  void fixedUpdate() override {
    auto* body = gameObject().getComponent<RigidBody>();
    velocity_ = laneVelocity(gameObject().position().z, velocity_);
    body->setVelocity(Vec3(0.0f, body->velocity().y, velocity_));
  }

 private:
  float velocity_ = kCarSpeed;
};

// Counts what enters its zone, as a stop's zone would notice the bus.
class ZoneCounter : public Component {
 public:
  void onTriggerEnter(Collider& /*other*/) override { ++*enters; }
  long* enters = nullptr;
};

// Brings the bus back to the start of its road now and then.
class BusLapper : public Component {
 public:
  void fixedUpdate() override {
    if (steps_++ % kBusLapSteps != 0) return;
    gameObject().setPosition(start);
    gameObject().setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* body = gameObject().getComponent<RigidBody>();
    body->setVelocity(Vec3(0.0f));
    body->setAngularVelocity(Vec3(0.0f));
  }
  Vec3 start{0.0f};

 private:
  long steps_ = 0;
};

void registerOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry::instance().add<LaneDriver>("LaneDriver");
  Registry::instance().add<ZoneCounter>("ZoneCounter");
  Registry::instance().add<BusLapper>("BusLapper");
}

class ComponentCity : public City {
 public:
  ComponentCity() : engine_(EngineOptions{{}, nullptr, true}) {
    registerOnce();
    installPhysics(engine_, ModuleOptions{});
    const CityLayout city = cityLayout();
    box("Ground", city.ground, false);
    for (const Box& b : city.buildings) box("Building", b, false);
    for (const Box& z : city.zones) box("Zone", z, true)->addComponent<ZoneCounter>()->enters = &enters_;
    for (const Box& c : city.cars) {
      GameObject* car = box("Car", c, false, true);
      car->getComponent<RigidBody>()->setMass(kCarMass);
      car->addComponent<LaneDriver>();
    }
    makeBus(city.busStart);
    physics_ = PhysicsSystem::of(engine_);
  }

  void step() override {
    if (wholeFrames_) {
      engine_.runFrame(Time::kFixedStep);
      return;
    }
    // What Engine::runFrame does for each fixed step.
    engine_.time().beginFixedStep();
    engine_.scene().forEachInPass(HookPass::FixedUpdate, [](Component& c) { c.fixedUpdate(); });
    physics_->physicsStep(engine_, Time::kFixedStep);
    engine_.time().endFixedStep();
  }
  long zoneEnters() const override { return enters_; }
  void setWholeFrames(bool wholeFrames) override { wholeFrames_ = wholeFrames; }

 private:
  GameObject* box(const char* name, const Box& b, bool trigger, bool withBody = false) {
    GameObject* o = engine_.scene().createObject(name);
    o->setPosition(b.centre);
    if (withBody) o->addComponent<RigidBody>();
    auto* collider = o->addComponent<BoxCollider>();
    collider->setSize(2.0f * b.half);
    collider->setIsTrigger(trigger);
    return o;
  }

  void makeBus(Vec3 at) {
    Scene& scene = engine_.scene();
    GameObject* bus = scene.createObject("Bus");
    bus->setTag("Player");
    bus->setPosition(at);
    bus->setActive(false);
    const Vec3 corners[] = {{-1.05f, 1.0f, 3.8f}, {1.05f, 1.0f, 3.8f}, {-1.05f, 1.0f, -3.5f}, {1.05f, 1.0f, -3.5f}};
    for (int i = 0; i < 4; ++i) {
      GameObject* w = scene.createObject("Wheel", bus);
      w->setLocalPosition(corners[i]);
      auto* wheel = w->addComponent<VehicleWheel>();
      wheel->steer = i < 2;
      wheel->drive = i >= 2;
      wheel->handbrake = i >= 2;
    }
    auto* body = bus->addComponent<RigidBody>();
    body->setMass(8000.0f);
    body->setCenterOfMass(Vec3(0.0f, 1.2f, 0.0f));
    auto* shell = bus->addComponent<BoxCollider>();
    shell->setSize(Vec3(2.5f, 3.0f, 11.0f));
    shell->setCenter(Vec3(0.0f, 2.0f, 0.0f));
    bus->addComponent<VehicleController>();
    bus->addComponent<VehicleInput>();
    bus->addComponent<BusLapper>()->start = at;
    bus->setActive(true);
    bus->getComponent<VehicleInput>()->SetRaceInput(kBusThrottle);
    // Its start() clears the demands: give the throttle after the first frame.
    engine_.runFrame(Time::kFixedStep);
    bus->getComponent<VehicleInput>()->SetRaceInput(kBusThrottle);
  }

  Engine engine_;
  bool wholeFrames_ = false;
  PhysicsSystem* physics_ = nullptr;
  long enters_ = 0;
};

}  // namespace

std::unique_ptr<City> makeComponentCity() { return std::make_unique<ComponentCity>(); }

}  // namespace busline::citybench
