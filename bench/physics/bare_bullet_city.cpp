// The city in bare Bullet: the same objects, filters and settings as the
// physics backend gives them, without its bookkeeping (no handles, no drag,
// no contact scan, the default vehicle raycaster).

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "city_layout.h"
#include "city_worlds.h"

namespace busline::citybench {
namespace {

btVector3 bt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }

class BareBulletCity : public City {
 public:
  BareBulletCity()
      : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes the bounds of active objects only, which spares the ground and
    // buildings that addStatic puts to sleep.
    world_.setForceUpdateAllAabbs(false);
    const CityLayout city = cityLayout();
    addStatic(city.ground, false);
    for (const Box& b : city.buildings) addStatic(b, false);
    for (const Box& z : city.zones) addStatic(z, true);
    for (const Box& c : city.cars) addCar(c);
    addBus(city.busStart);
  }

  // The world holds plain pointers to the vehicle and the objects, and those members are destroyed
  // before world_ is, so it must let go of them first.
  ~BareBulletCity() override {
    world_.removeAction(vehicle_.get());
    // Each removal shrinks the array, so the loop runs from the end and skips nothing.
    for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i) {
      world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
    }
  }

  void step() override {
    for (std::size_t i = 0; i < cars_.size(); ++i) {
      btRigidBody& car = *cars_[i];
      carVelocity_[i] = laneVelocity(car.getCenterOfMassPosition().z(), carVelocity_[i]);
      car.setLinearVelocity(btVector3(0, car.getLinearVelocity().y(), carVelocity_[i]));
      // Setting a velocity does not wake a sleeping body in Bullet, and a sleeping car would stay
      // where it is.
      car.activate(true);
    }
    driveBus();
    // With zero substeps allowed, Bullet makes exactly one step of the given 0.02 s and carries no
    // time over to the next call.
    world_.stepSimulation(0.02f, 0, 0.02f);
    ++steps_;
  }

 private:
  // shapes_ owns the box and callers keep a plain pointer, which stays valid when the vector grows
  // because only the owning pointers move.
  btBoxShape* boxShape(glm::vec3 half) {
    shapes_.push_back(std::make_unique<btBoxShape>(bt(half)));
    return static_cast<btBoxShape*>(shapes_.back().get());
  }

  void addStatic(const Box& box, bool trigger) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(boxShape(box.half));
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(box.centre)));
    if (trigger) {
      object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      // Bullet pairs two objects only if each one's mask accepts the other's group. This mask
      // takes in cars and the bus but not static objects, so a zone never pairs with a building or
      // the ground.
      world_.addCollisionObject(object.get(), btBroadphaseProxy::SensorTrigger,
                                btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::KinematicFilter);
    } else {
      object->forceActivationState(ISLAND_SLEEPING);
      world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      world_.updateSingleAabb(object.get());
    }
    objects_.push_back(std::move(object));
  }

  void addCar(const Box& box) {
    btBoxShape* shape = boxShape(box.half);
    btVector3 inertia;
    // A body given zero inertia could not be turned by contacts.
    shape->calculateLocalInertia(kCarMass, inertia);
    motions_.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), bt(box.centre))));
    btRigidBody::btRigidBodyConstructionInfo info(kCarMass, motions_.back().get(), shape, inertia);
    auto car = std::make_unique<btRigidBody>(info);
    world_.addRigidBody(car.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    cars_.push_back(car.get());
    carVelocity_.push_back(kCarSpeed);
    objects_.push_back(std::move(car));
  }

  void addBus(glm::vec3 at) {
    // Bullet puts a body's origin at its centre of mass, so the shell needs a compound to sit off
    // centre: the body starts 1.2 above the start point and the box 0.8 above that, 2.0 in all.
    compound_ = std::make_unique<btCompoundShape>();
    compound_->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.8f, 0)),
                             boxShape(glm::vec3(1.25f, 1.5f, 5.5f)));
    busStart_ = btTransform(btQuaternion::getIdentity(), bt(at) + btVector3(0, 1.2f, 0));
    btVector3 inertia;
    compound_->calculateLocalInertia(8000.0f, inertia);
    motions_.push_back(std::make_unique<btDefaultMotionState>(busStart_));
    btRigidBody::btRigidBodyConstructionInfo info(8000.0f, motions_.back().get(), compound_.get(), inertia);
    auto bus = std::make_unique<btRigidBody>(info);
    // Keeps the bus from falling asleep, even when it stands still.
    bus->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(bus.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    raycaster_ = std::make_unique<btDefaultVehicleRaycaster>(&world_);
    // addWheel copies these values into each wheel, so they must be filled in before the wheels
    // are added.
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = 20.0f;
    tuning.m_suspensionCompression = 2.2f;
    tuning.m_suspensionDamping = 3.1f;
    tuning.m_maxSuspensionTravelCm = 30.0f;
    tuning.m_frictionSlip = 1.0f;
    tuning.m_maxSuspensionForce = 100000.0f;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, bus.get(), raycaster_.get());
    // Right is x, up is y and forward is z; driveBus measures its speed along that forward axis.
    vehicle_->setCoordinateSystem(0, 1, 2);
    // The order matters: the front pair takes indices 0 and 1, the rear pair 2 and 3, and driveBus
    // picks the driven wheels by index.
    for (const btVector3& at2 : {btVector3(-1.05f, -0.2f, 3.8f), btVector3(1.05f, -0.2f, 3.8f),
                                 btVector3(-1.05f, -0.2f, -3.5f), btVector3(1.05f, -0.2f, -3.5f)}) {
      btWheelInfo& wheel = vehicle_->addWheel(at2, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.5f, 0.5f, tuning,
                                              at2.z() > 0);
      // Shortens the lever of the sideways tyre forces, so that they roll the body less.
      wheel.m_rollInfluence = 0.1f;
    }
    world_.addAction(vehicle_.get());
    bus_ = bus.get();
    objects_.push_back(std::move(bus));
  }

  void driveBus() {
    if (steps_ % kBusLapSteps == 0) {
      bus_->setCenterOfMassTransform(busStart_);
      bus_->setLinearVelocity(btVector3(0, 0, 0));
      bus_->setAngularVelocity(btVector3(0, 0, 0));
      // Puts the suspension back to its rest length, so the last lap's compression does not push
      // the bus at the new start.
      vehicle_->resetSuspension();
    }
    const float speed = bus_->getLinearVelocity().dot(vehicle_->getForwardVector());
    // The force fades as speed rises: at 11 it is half of kBusThrottle * 9000, at 22 it is zero,
    // and the clamp keeps it from turning into a brake above that. Each rear wheel gets the full
    // amount, so the bus is driven by twice this force.
    const float force = kBusThrottle * 9000.0f * std::max(0.0f, 1.0f - speed / 22.0f);
    for (int i = 0; i < 4; ++i) {
      vehicle_->applyEngineForce(i >= 2 ? force : 0.0f, i);
      vehicle_->setSteeringValue(0.0f, i);
    }
  }

  // Declaration order matters: world_ is built from the four members before it and must be
  // destroyed ahead of them.
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btMotionState>> motions_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btVehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  // Borrowed pointers, as is bus_; objects_ owns the bodies. carVelocity_ runs in step with this
  // list, one entry per car.
  std::vector<btRigidBody*> cars_;
  std::vector<float> carVelocity_;
  btRigidBody* bus_ = nullptr;
  btTransform busStart_;
  long steps_ = 0;
};

}  // namespace

std::unique_ptr<City> makeBareBulletCity() { return std::make_unique<BareBulletCity>(); }

}  // namespace busline::citybench
