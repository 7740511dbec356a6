// The frame's passes with their per-pass lists: only components whose class
// has the hook take part; the order is the order of enabling; enabling,
// disabling and destroying during a pass behave as the lifecycle says.

#include <gtest/gtest.h>

#include <functional>

#include "test_scene.h"

namespace busline::test {
namespace {

// Writes "Name.update" and "Name.late" to the journal; runs `onUpdate` in its update.
class Actor : public Component {
 public:
  // The note comes before the callback, so an actor that disables or destroys itself in its update
  // still shows "Name.update" for that frame.
  void update() override {
    note("update");
    if (onUpdate) onUpdate();
  }
  void lateUpdate() override { note("late"); }
  void note(const char* what) { journal().push_back(gameObject().name() + "." + what); }
  std::function<void()> onUpdate;
};

class Quiet : public Component {};

class FixedOnly : public Component {
 public:
  void fixedUpdate() override { ++steps; }
  int steps = 0;
};

// Overrides update() privately and is left out of registerPassClasses(), so a place in the update
// pass can depend neither on public access nor on registration there.
class HiddenHook : public Component {
 private:
  void update() override { ++updates; }

 public:
  int updates = 0;
};

// SetUp() calls this before each test, but the registry is a single shared instance; the static
// flag lets only the first call add the classes.
void registerPassClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry::instance().add<Actor>("Actor");
  Registry::instance().add<Quiet>("Quiet");
  Registry::instance().add<FixedOnly>("FixedOnly");
}

class FramePasses : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerPassClasses();
  }
  // Gives each actor an object of its own, whose name prefixes its journal entries. The component
  // is enabled on creation, so the order of these calls is the starting order of the passes.
  Actor* actor(const std::string& name) {
    return engine_->scene().createObject(name)->addComponent<Actor>();
  }
  // The journal of one frame.
  std::vector<std::string> frame() {
    // The journal is shared and keeps growing, so it is emptied first; the caller gets a copy that
    // later frames don't change.
    journal().clear();
    frames(1);
    return journal();
  }
  size_t passSize(HookPass pass) const { return engine_->scene().passSize(pass); }
};

TEST_F(FramePasses, OnlyClassesWithTheHookTakePart) {
  struct Case {
    const char* what;
    std::function<Component*(GameObject&)> add;
    size_t fixed, update, late;
  };
  // The numbers are the expected sizes of the fixed, update and late passes with this one
  // component in the scene.
  const std::vector<Case> cases = {
      {"no hooks (registered)", [](GameObject& o) { return o.addComponent<Quiet>(); }, 0, 0, 0},
      {"update and late update", [](GameObject& o) { return o.addComponent<Actor>(); }, 0, 1, 1},
      {"fixed update only", [](GameObject& o) { return o.addComponent<FixedOnly>(); }, 1, 0, 0},
      {"a private update (unregistered)", [](GameObject& o) { return o.addComponent<HiddenHook>(); }, 0, 1, 0},
      {"every hook (by class name)", [](GameObject& o) { return o.addComponent("Probe"); }, 1, 1, 1},
  };
  for (const Case& c : cases) {
    GameObject* o = engine_->scene().createObject(c.what);
    Component* component = c.add(*o);
    // No frame has run yet: a component must take its places as soon as it is added, and leave
    // them as soon as it is disabled.
    EXPECT_EQ(passSize(HookPass::FixedUpdate), c.fixed) << c.what;
    EXPECT_EQ(passSize(HookPass::Update), c.update) << c.what;
    EXPECT_EQ(passSize(HookPass::LateUpdate), c.late) << c.what;
    component->setEnabled(false);
    EXPECT_EQ(passSize(HookPass::FixedUpdate) + passSize(HookPass::Update) + passSize(HookPass::LateUpdate), 0u)
        << c.what << ": a disabled component leaves every pass";
    // Destruction waits for the end of a frame, so one is run to remove the object before the next
    // case.
    engine_->destroy(o);
    frames(1);
  }
}

TEST_F(FramePasses, HiddenAndDestroyedComponentsLeaveAndFixedStepsStillRun) {
  GameObject* parent = engine_->scene().createObject("Parent");
  auto* fixed = engine_->scene().createObject("Child", parent)->addComponent<FixedOnly>();
  for (int i = 0; i < 500; ++i) engine_->scene().createObject("Quiet" + std::to_string(i))->addComponent<Quiet>();
  EXPECT_EQ(passSize(HookPass::Update), 0u) << "five hundred components with no update cost no place in it";
  frames(3);  // 0.05 s: two fixed steps
  EXPECT_EQ(fixed->steps, 2);
  parent->setActive(false);
  EXPECT_EQ(passSize(HookPass::FixedUpdate), 0u);
  // Another 0.05 s passes, enough for two more fixed steps, yet the hidden child must not take
  // them.
  frames(3);
  EXPECT_EQ(fixed->steps, 2);
  parent->setActive(true);
  EXPECT_EQ(passSize(HookPass::FixedUpdate), 1u);
  // The child goes with its parent at the end of the next frame, so `fixed` may not be read from
  // here on; only the pass size is.
  engine_->destroy(parent);
  frames(1);
  EXPECT_EQ(passSize(HookPass::FixedUpdate), 0u);
}

TEST_F(FramePasses, UpdatesRunInTheOrderOfEnabling) {
  Actor* a = actor("A");
  Actor* b = actor("B");
  actor("C");
  EXPECT_EQ(frame(), (std::vector<std::string>{"A.update", "B.update", "C.update", "A.late", "B.late", "C.late"}));
  // Traced from A B C: B off and on gives A C B, then hiding and showing A gives C B A. Toggling
  // the component and toggling its object both send it to the back, in the update and late passes
  // alike.
  b->setEnabled(false);
  b->setEnabled(true);
  a->gameObject().setActive(false);
  a->gameObject().setActive(true);
  EXPECT_EQ(frame(), (std::vector<std::string>{"C.update", "B.update", "A.update", "C.late", "B.late", "A.late"}))
      << "enabled again: last in line";
}

TEST_F(FramePasses, EnablingAndDisablingDuringAPassTakeEffectAsBefore) {
  Actor* a = actor("A");
  Actor* b = actor("B");
  Actor* c = actor("C");
  Actor* d = actor("D");
  frames(1);
  d->setEnabled(false);
  // A, first in line, disables C ahead of it and enables D again, who waits for the next pass.
  a->onUpdate = [&] {
    c->setEnabled(false);
    d->setEnabled(true);
    // The callback clears itself so that it acts in one frame only.
    a->onUpdate = nullptr;
  };
  EXPECT_EQ(frame(), (std::vector<std::string>{"A.update", "B.update", "A.late", "B.late", "D.late"}))
      << "D joined after the update pass began, so only the late update sees it";
  // B disables itself and A in its update: A has run already, B's late update is skipped.
  b->onUpdate = [&] {
    // The update pass holds A, B, D here. Both A and B have had their update when B switches them
    // off, so D still updates and is the only one left for the late pass.
    b->setEnabled(false);
    a->setEnabled(false);
  };
  EXPECT_EQ(frame(), (std::vector<std::string>{"A.update", "B.update", "D.update", "D.late"}));
  EXPECT_EQ(frame(), (std::vector<std::string>{"D.update", "D.late"}));
  EXPECT_EQ(passSize(HookPass::Update), 1u);
}

TEST_F(FramePasses, DestroyingDuringAPassWaitsForTheEndOfTheFrame) {
  Actor* a = actor("A");
  Actor* b = actor("B");
  actor("C");
  frames(1);
  // The raw pointer `b` dangles once the frame ends; the Ref can still be asked and then reads as
  // absent.
  Ref<Actor> bRef(b);
  a->onUpdate = [&] {
    engine_->destroy(&b->gameObject());
    // Without this reset, A's next update would reach through `b` after its object is gone.
    a->onUpdate = nullptr;
  };
  EXPECT_EQ(frame(), (std::vector<std::string>{"A.update", "B.update", "C.update", "A.late", "B.late", "C.late"}));
  EXPECT_FALSE(bRef);
  EXPECT_EQ(frame(), (std::vector<std::string>{"A.update", "C.update", "A.late", "C.late"}));
  // A component destroying itself, and one destroyed with its component alone.
  Actor* c = engine_->scene().find("C")->getComponent<Actor>();
  // Destroys the component, not its object. C still gets its late update in that frame, and needs
  // no reset because it has no later update.
  c->onUpdate = [&] { engine_->destroy(c); };
  EXPECT_EQ(frame(), (std::vector<std::string>{"A.update", "C.update", "A.late", "C.late"}));
  EXPECT_EQ(frame(), (std::vector<std::string>{"A.update", "A.late"}));
  EXPECT_NE(engine_->scene().find("C"), nullptr) << "the object stays";
}

}  // namespace
}  // namespace busline::test
