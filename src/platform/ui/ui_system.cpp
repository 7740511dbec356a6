/*
 * Routes input to UI elements before the components update, and draws the UI afterwards. Finger
 * points go through the router, which asks Elements what lies under them and calls back into it to
 * reach the handlers; keys go through the same router. Elements names objects by id and rebuilds
 * its hit shapes lazily, once a new frame or a delivered event has made them stale. Drawing also
 * records the screen size, which the next round of input uses to place elements and convert
 * points.
 */
#include "platform/ui/ui_system.h"

#include <unordered_map>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/render/ui_painter.h"
#include "platform/scene.h"
#include "platform/ui/back_action.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/key_press.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_layout.h"

namespace busline {
namespace {

// A disabled BackAction counts as absent, so the search passes through it to those further out.
BackAction* enabledBackAction(const GameObject& object) {
  auto* action = object.getComponent<BackAction>();
  return action && action->isActiveAndEnabled() ? action : nullptr;
}

// The nearest enabled BackAction above `object`, not its own.
BackAction* outerBackAction(const GameObject& object) {
  for (GameObject* o = object.parent(); o; o = o->parent()) {
    if (BackAction* action = enabledBackAction(*o)) return action;
  }
  return nullptr;
}

// Which BackAction is on top: among the outermost ones (a screen, a loading
// overlay, an advertising canvas) the one drawn last; then, inside it, the
// shown inner one drawn last (a dialog over its screen), and so on. A
// BackAction counts as drawn at its last drawn element, so an always-shown
// element after a dialog in its screen does not put the screen over the dialog.
BackAction* topmostBackAction(const std::vector<ui::DrawnElement>& list) {
  // Each drawn element is credited to all enabled BackActions on itself and above it. Indexes
  // rise, so the last write is the latest drawing. An outer action is therefore present whenever
  // one inside it is.
  std::unordered_map<BackAction*, size_t> lastDrawn;
  for (size_t i = 0; i < list.size(); ++i) {
    for (GameObject* o = list[i].object; o; o = o->parent()) {
      if (BackAction* action = enabledBackAction(*o)) lastDrawn[action] = i;
    }
  }
  BackAction* chosen = nullptr;
  // Goes one nesting level deeper per round. Say a screen was last drawn at 9, a dialog inside it
  // at 5 and a separate overlay at 7: the first round picks the screen (9 beats 7), the second the
  // dialog, the third finds nothing inside it, and the dialog is returned.
  for (bool deeper = true; deeper;) {
    deeper = false;
    BackAction* best = nullptr;
    for (const auto& [action, index] : lastDrawn) {
      if (outerBackAction(action->gameObject()) != chosen) continue;
      if (!best || index > lastDrawn.at(best)) best = action;
    }
    if (best) {
      chosen = best;
      deeper = true;
    }
  }
  return chosen;
}

// One enabled graphic with raycastTarget set is enough; an object without any lets touches through
// to what is drawn below.
bool takesTouches(const GameObject& object) {
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && g->raycastTarget && g->isActiveAndEnabled()) return true;
  }
  return false;
}

template <class Want>
bool hasHandler(const GameObject& object, Want want) {
  for (const auto& c : object.components()) {
    auto* h = dynamic_cast<const PointerHandler*>(c.get());
    if (h && c->isActiveAndEnabled() && want(*h)) return true;
  }
  return false;
}

}  // namespace

// The scene's UI as the pointer router sees it: elements by id, what lies under a point,
// which element above a hit takes presses or drags, and the calls into their handlers.
class UiSystem::Elements final : public ui::PointerScene {
 public:
  explicit Elements(const ui::UiScreen& screen) : screen_(screen) {}

  // Marks the shapes stale without rebuilding them, so a frame in which nothing asks for a hit
  // costs no draw list here.
  void beginFrame(Scene& scene) {
    scene_ = &scene;
    stale_ = true;
  }
  void forget() {
    byId_.clear();
    ids_.clear();
    shapes_.clear();
    scene_ = nullptr;
  }

  ui::ElementId idOf(GameObject& object) {
    // An address may be reused after an object is destroyed, so a stored id counts only if it
    // still leads back to this object. Otherwise the newcomer gets a fresh id.
    if (auto it = ids_.find(&object); it != ids_.end() && objectOf(it->second) == &object) return it->second;
    byId_.emplace_back(&object);
    // The id is the list's size after adding, so the first element gets 1 and sits at index 0.
    const ui::ElementId id = byId_.size();
    ids_[&object] = id;
    return id;
  }
  // Looks up without assigning an id, which lets const queries such as isPressed use it.
  std::optional<ui::ElementId> knownIdOf(const GameObject& object) const {
    auto it = ids_.find(&object);
    if (it == ids_.end() || objectOf(it->second) != &object) return std::nullopt;
    return it->second;
  }
  GameObject* objectOf(ui::ElementId id) const {
    return id == ui::kNoElement || id > byId_.size() ? nullptr : byId_[id - 1].get();
  }

  // --- ui::PointerScene ---------------------------------------------------------------
  ui::ElementId hitAt(Vec2 screenPoint) override {
    refreshShapes();
    return ui::topmostHit(shapes_, screenPoint);
  }
  ui::ElementId pressTargetFor(ui::ElementId hit) override {
    return nearestHandler(hit, [](const PointerHandler& h) { return h.takesPresses(); });
  }
  ui::ElementId dragTargetFor(ui::ElementId hit) override {
    return nearestHandler(hit, [](const PointerHandler& h) { return h.takesDrags(); });
  }
  // Any enabled handler will do here, whether it takes presses, drags or neither; an object that
  // is gone or hidden receives nothing.
  bool canReceive(ui::ElementId id) const override {
    const GameObject* o = objectOf(id);
    return o && o->activeInHierarchy() && hasHandler(*o, [](const PointerHandler&) { return true; });
  }
  void pointerDown(ui::ElementId id, const ui::PointerEvent& e) override {
    deliver(id, [&](PointerHandler& h) { h.handlePointerDown(e); });
  }
  void pointerUp(ui::ElementId id, const ui::PointerEvent& e) override {
    deliver(id, [&](PointerHandler& h) { h.handlePointerUp(e); });
  }
  void click(ui::ElementId id, const ui::PointerEvent& e) override {
    deliver(id, [&](PointerHandler& h) { h.handleClick(e); });
  }
  void beginDrag(ui::ElementId id, const ui::PointerEvent& e) override {
    deliver(id, [&](PointerHandler& h) { h.handleBeginDrag(e); });
  }
  void drag(ui::ElementId id, const ui::PointerEvent& e) override {
    deliver(id, [&](PointerHandler& h) { h.handleDrag(e); });
  }
  void endDrag(ui::ElementId id, const ui::PointerEvent& e) override {
    deliver(id, [&](PointerHandler& h) { h.handleEndDrag(e); });
  }

 private:
  // Rebuilt after anything a handler did, since it may have shown, hidden or moved elements.
  void refreshShapes() {
    if (!stale_ || !scene_) return;
    shapes_.clear();
    for (const ui::DrawnElement& d : ui::buildDrawList(*scene_, screen_)) {
      if (takesTouches(*d.object)) {
        shapes_.push_back({idOf(*d.object), d.rect, d.clip, true});
      }
    }
    stale_ = false;
  }

  template <class Want>
  ui::ElementId nearestHandler(ui::ElementId hit, Want want) {
    // Starts at the hit object itself and climbs, so a touch on a picture inside a button reaches
    // the button.
    for (GameObject* o = objectOf(hit); o; o = o->parent()) {
      if (hasHandler(*o, want)) return idOf(*o);
    }
    return ui::kNoElement;
  }

  template <class Call>
  void deliver(ui::ElementId id, Call call) {
    GameObject* o = objectOf(id);
    if (!o) return;
    // Collected first because a call may change the component list being walked. Each Ref is
    // checked again just before its call, so a handler destroyed or disabled by an earlier one is
    // skipped.
    std::vector<Ref<Component>> handlers;  // a handler may add or destroy components
    for (const auto& c : o->components()) {
      if (dynamic_cast<PointerHandler*>(c.get())) handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : handlers) {
      Component* c = ref.get();
      if (c && c->isActiveAndEnabled()) call(*dynamic_cast<PointerHandler*>(c));
    }
    stale_ = true;
  }

  const ui::UiScreen& screen_;
  Scene* scene_ = nullptr;
  std::vector<Ref<GameObject>> byId_;  // id - 1 → element
  std::unordered_map<const GameObject*, ui::ElementId> ids_;
  std::vector<ui::HitShape> shapes_;
  bool stale_ = true;
};

// elements_ is declared before screen_, so the reference is bound before screen_ is constructed.
// The Elements constructor may store it but must not read it.
UiSystem::UiSystem() : elements_(std::make_unique<Elements>(screen_)) {}

UiSystem::~UiSystem() = default;

// Targets that have gone are dropped before new finger events arrive. Fingers come before keys,
// and the back key comes last, so it sees the UI as the earlier handlers left it.
void UiSystem::beforeUpdate(Engine& engine) {
  elements_->beginFrame(engine.scene());
  router_.dropGoneTargets(*elements_);
  routeFingers(engine);
  noteWhetherKeysPressControls(engine);
  if (keyFingers_.busy(engine.input())) routeKeys(engine);
  if (engine.input().backKeyWentDown()) routeBackKey(engine);
}

void UiSystem::noteWhetherKeysPressControls(Engine& engine) {
  const Scene& scene = engine.scene();
  // Searches once per scene, remembered by address; sceneUnloading clears the pointer so that a
  // new scene at the same address is searched too.
  if (keysLookedAt_ == &scene) return;
  keysLookedAt_ = &scene;
  engine.input().setKeysPressControls(scene.findObjectOfType<KeyPress>(true) != nullptr);
}

void UiSystem::routeKeys(Engine& engine) {
  // Built afresh from what is drawn now, so a hidden control can't be pressed by its key. Each
  // control is paired with its centre on screen.
  std::vector<ui::KeyFingers::Control> controls;
  for (const ui::DrawnElement& d : ui::buildDrawList(engine.scene(), screen_)) {
    auto* keys = d.object->getComponent<KeyPress>();
    if (keys && keys->isActiveAndEnabled()) {
      controls.push_back({elements_->idOf(*d.object), d.rect.screenCenter(), keys});
    }
  }
  keyFingers_.route(engine.input(), *elements_, router_, controls);
}

void UiSystem::routeBackKey(Engine& engine) {
  BackAction* action = topmostBackAction(ui::buildDrawList(engine.scene(), screen_));
  // With no BackAction on show the key is not taken and stays with the input.
  if (!action) return;
  engine.input().takeBackKey();
  action->act();
}

void UiSystem::routeFingers(Engine& engine) {
  for (const FingerEvent& e : engine.input().fingerEvents()) {
    const Vec2 p = screen_.fromTopLeft(e.point);
    switch (e.phase) {
      case FingerPhase::Down: router_.down(*elements_, e.finger, p); break;
      case FingerPhase::Move: router_.move(*elements_, e.finger, p); break;
      case FingerPhase::Up: router_.up(*elements_, e.finger, p); break;
    }
  }
}

// The router and key fingers hold element ids, and numbering restarts at 1 once elements_ forgets.
// Clearing them all together keeps an old id from naming an element of the next scene.
void UiSystem::sceneUnloading(Engine& /*engine*/, Scene& /*scene*/) {
  router_.forgetAll();
  keyFingers_.forget();
  keysLookedAt_ = nullptr;
  elements_->forget();
}

void UiSystem::drawOverlay(render::UiPainter& painter) {
  const render::CanvasScale canvas = painter.canvas();
  screen_ = ui::UiScreen(canvas.size * canvas.scale);
  if (!Engine::hasCurrent()) return;
  const std::vector<ui::DrawnElement> list = ui::buildDrawList(Engine::current().scene(), screen_);
  // Looks are applied in a pass of their own before any painting, so a control that changes a
  // graphic drawn earlier than itself still shows the change this frame.
  for (const ui::DrawnElement& d : list) {
    for (const auto& c : d.object->components()) {
      if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->isActiveAndEnabled()) s->showLook();
    }
  }
  std::optional<ui::Rect> clip;
  for (const ui::DrawnElement& d : list) {
    // At most one clip is pushed at a time, and neighbours with equal clips share it. For clips
    // none, A, A, B the calls are push A, pop A, push B, and the pop after the loop removes B.
    if (d.clip != clip) {
      if (clip) painter.popClip();
      if (d.clip) painter.pushClip(glm::vec4(d.clip->min, d.clip->size()));
      clip = d.clip;
    }
    for (const auto& c : d.object->components()) {
      if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->isActiveAndEnabled()) g->paint(painter, d.rect);
    }
  }
  if (clip) painter.popClip();
}

bool UiSystem::isPressed(const GameObject& element) const {
  const auto id = elements_->knownIdOf(element);
  return id && router_.isPressed(*id);
}

// Starts a new frame for elements_ so that the hit shapes reflect the scene as it is now, not as
// it was at the last input.
bool UiSystem::touchable(GameObject& element) {
  if (!Engine::hasCurrent() || !element.activeInHierarchy() || !ui::canvasOf(element)) return false;
  elements_->beginFrame(Engine::current().scene());
  const Vec2 centre = ui::placeElement(element, screen_).screenCenter();
  return ui::touchableAt(*elements_, elements_->idOf(element), centre);
}

GameObject* UiSystem::elementAt(Vec2 screenPoint) {
  if (Engine::hasCurrent()) elements_->beginFrame(Engine::current().scene());
  return elements_->objectOf(elements_->hitAt(screenPoint));
}

std::optional<Vec2> UiSystem::topLeftCentreOf(const GameObject& element) const {
  // Off a canvas, placeElement would give the whole screen's rectangle, whose centre says nothing
  // about the element.
  if (!ui::canvasOf(element)) return std::nullopt;
  return screen_.toTopLeft(ui::placeElement(element, screen_).screenCenter());
}

}  // namespace busline
