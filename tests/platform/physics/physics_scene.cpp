/*
 * Builds the engine, the physics and the stock objects that the component tests share, and
 * advances them one fixed step per frame. The builders go through object(), which creates, tags
 * and places an object, and then add components to it. Those without a RigidBody, the road and the
 * zone, stay static. Crates, zones and buses also get a ContactProbe, through which a test reads
 * what they touched.
 */
#include "physics_scene.h"

namespace busline::test {

PhysicsScene::PhysicsScene() {
  // The fixture is built anew for each test while the registry lives as long as the process, so
  // the flag keeps the probe from being registered twice.
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::instance().add<ContactProbe>("ContactProbe");
  }
  engine_ = std::make_unique<Engine>(EngineOptions{BUSLINE_ASSET_DIR, nullptr, true});
  installPhysics(*engine_, ModuleOptions{});
}

PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::steps(int count) {
  for (int i = 0; i < count; ++i) engine_->runFrame(Time::kFixedStep);
}

GameObject* PhysicsScene::object(const std::string& name, Vec3 position, const std::string& tag, GameObject* parent) {
  GameObject* o = scene().createObject(name, parent);
  o->setTag(tag);
  // This is the world position, set once the parent is known, so callers give children world
  // coordinates too.
  o->setPosition(position);
  return o;
}

GameObject* PhysicsScene::road() {
  // The centre lies half the thickness below zero, which puts the upper face at y = 0.
  GameObject* o = object("Road", Vec3(0.0f, -0.5f, 0.0f), "Ground");
  o->addComponent<BoxCollider>()->setSize(Vec3(400.0f, 1.0f, 400.0f));
  return o;
}

GameObject* PhysicsScene::crate(const std::string& name, Vec3 position, const std::string& tag) {
  GameObject* o = object(name, position, tag);
  o->addComponent<RigidBody>();
  o->addComponent<BoxCollider>();
  o->addComponent<ContactProbe>();
  return o;
}

GameObject* PhysicsScene::zone(const std::string& name, Vec3 position, Vec3 size, const std::string& tag) {
  GameObject* o = object(name, position, tag);
  auto* box = o->addComponent<BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  o->addComponent<ContactProbe>();
  return o;
}

GameObject* PhysicsScene::bus(const std::string& name, Vec3 position, GameObject* parent) {
  GameObject* root = object(name, position, "Player", parent);
  // Parts first, so that the body and the vehicle find them when they wake.
  struct Corner {
    const char* name;
    Vec3 at;
    bool front;
  };
  for (const Corner& c : {Corner{"FrontLeft", {-1.05f, 1.0f, 3.8f}, true}, Corner{"FrontRight", {1.05f, 1.0f, 3.8f}, true},
                          Corner{"RearLeft", {-1.05f, 1.0f, -3.5f}, false},
                          Corner{"RearRight", {1.05f, 1.0f, -3.5f}, false}}) {
    // The root is not turned, so adding the corner to its position gives the wheel's place in the
    // world. The visual starts at the same point as its wheel.
    GameObject* wheel = object(c.name, position + c.at, "Player", root);
    GameObject* visual = object("Visual", position + c.at, "Player", wheel);
    auto* w = wheel->addComponent<VehicleWheel>();
    w->steer = c.front;
    w->drive = !c.front;
    w->handbrake = !c.front;
    w->wheelTransform = visual;
  }
  // While the root is inactive its components can be added and set up in peace. Switching it on at
  // the end wakes them together, with the mass, the centre of mass and the shell in place.
  root->setActive(false);
  auto* body = root->addComponent<RigidBody>();
  body->setMass(8000.0f);
  body->setCenterOfMass(Vec3(0.0f, 1.2f, 0.0f));
  auto* shell = root->addComponent<BoxCollider>();
  shell->setSize(Vec3(2.5f, 3.0f, 11.0f));
  shell->setCenter(Vec3(0.0f, 2.0f, 0.0f));
  root->addComponent<VehicleController>();
  root->addComponent<VehicleInput>();
  root->addComponent<RigidbodyPause>();
  root->addComponent<ContactProbe>();
  root->setActive(true);
  return root;
}

}  // namespace busline::test
