/*
 * Keeps one scene's tree of objects and takes its components through awake, enable, start, disable
 * and destroy. The tree is owned from roots_ downward; beside it stand lists of components by
 * class id and of objects by tag, whose slots are stored in the components and objects themselves.
 * Activation runs from goLive or activateTree to createComponent, which wakes a component once and
 * passes it to enableComponent; that files it for the passes and queues its start for
 * runPendingStarts. Hooks may change the tree at such times, so activation and deactivation work
 * from copied lists of Refs.
 */
#include "platform/scene.h"

#include <algorithm>
#include <map>

#include <spdlog/spdlog.h>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace busline {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {
  // Takes a stamp at once, so two scenes differ even before either holds an object. Counting
  // begins at 1, so the member's initial 0 is never a scene's stamp.
  pathsChanged();
}

void Scene::pathsChanged() {
  // One count for every scene of the process: a stamp is never seen twice.
  static std::uint64_t lastStamp = 0;
  pathsStamp_ = ++lastStamp;
}

Scene::~Scene() {
  // Hooks have run in destroyAllObjects when the scene was live; what is left
  // goes quietly.
  live_ = false;
  // Cleared by hand while the indexes and passes still exist. Members are destroyed in reverse
  // order of declaration, so left to itself roots_ would go after byTag_, byClass_ and passes_,
  // which are declared below it.
  roots_.clear();
}

// The new object is owned by its parent, or by roots_ when there is none, and becomes the last of
// its siblings. The returned pointer owns nothing.
GameObject* Scene::createObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  pathsChanged();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return raw;
}

// Takes a root out of the scene without destroying it and hands ownership to the caller. For an
// object that is not a root it returns nullptr and leaves the scene and its stamp as they were.
std::unique_ptr<GameObject> Scene::releaseRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  pathsChanged();
  return owned;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> root) {
  root->parent_ = nullptr;
  root->forgetWorld();
  roots_.push_back(std::move(root));
  pathsChanged();
}

// --- finding ----------------------------------------------------------------------

GameObject* Scene::find(std::string_view name) const {
  GameObject* found = nullptr;
  // The visit returns false once a match is held, which ends the walk there; the false argument
  // leaves out inactive objects.
  forEachObject(
      [&](GameObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
      },
      false);
  return found;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  const std::vector<GameObject*> found = withTag(tag, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const { return withTag(tag, false); }

// Splits at the first slash: "Canvas/Panel/Title" gives first "Canvas" and rest "Panel/Title",
// which findChild follows from there. A root of that name wins over an object deeper in the tree.
// One start is tried only: if the rest is not found below it, no other object of the same name is
// looked at.
GameObject* Scene::findPath(std::string_view path) const {
  if (path.empty()) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);

  GameObject* start = nullptr;
  for (const auto& r : roots_) {
    if (r->name() == first) {
      start = r.get();
      break;
    }
  }
  if (!start) {
    forEachObject([&](GameObject& o) {
      if (o.name() == first) start = &o;
      return start == nullptr;
    });
  }
  if (!start || rest.empty()) return start;
  return start->findChild(rest);
}

// A component without a ClassInfo stands in no class list. One such component in the scene is
// enough to make this walk the tree and ask isInstance of each candidate, since the index could
// miss it.
Component* Scene::findObjectOfClass(const ClassInfo& cls, bool includeInactive) const {
  const std::vector<Component*> found =
      unindexed_ == 0 ? ofClass(cls, includeInactive, true)
                      : walkFor([&](const Component& c) { return cls.isInstance(c); }, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

// --- the index by class ------------------------------------------------------------

namespace {

constexpr size_t kSortedAtMost = 32;  // more than this: the hierarchy walk orders them for less

// Where an object sits among its siblings (roots for a root).
size_t placeAmongSiblings(const Scene& scene, const GameObject& o) {
  const GameObject* parent = o.parent();
  const size_t count = parent ? parent->childCount() : scene.rootCount();
  for (size_t i = 0; i < count; ++i) {
    if ((parent ? parent->child(i) : scene.root(i)) == &o) return i;
  }
  return count;
}

// Places from the root down: comparing two compares hierarchy order.
std::vector<size_t> objectKey(const Scene& scene, const GameObject& object) {
  // The second child of the first root gets {0, 1}. Its parent's key {0} is a prefix of that and
  // compares less, so parents come before their descendants, as in a depth-first walk. The places
  // are gathered from the object upward, hence the reverse.
  std::vector<size_t> key;
  for (const GameObject* o = &object; o; o = o->parent()) key.push_back(placeAmongSiblings(scene, *o));
  std::reverse(key.begin(), key.end());
  return key;
}

// The object's key, then the component's place on its object.
std::vector<size_t> hierarchyKey(const Scene& scene, const Component& c) {
  std::vector<size_t> key = objectKey(scene, c.gameObject());
  const auto& own = c.gameObject().components();
  for (size_t i = 0; i < own.size(); ++i) {
    if (own[i].get() == &c) key.push_back(i);
  }
  return key;
}

constexpr std::string_view kUntagged = "Untagged";

// The slot is the component's own record of its place in the list; it lets removeFrom work without
// a search. The outer vector grows only as far as the highest class id seen, so readers must check
// an id against its size.
void addTo(std::vector<std::vector<Component*>>& index, Component& c, int& slot) {
  const size_t id = static_cast<size_t>(c.classInfo()->id);
  if (index.size() <= id) index.resize(id + 1);
  slot = static_cast<int>(index[id].size());
  index[id].push_back(&c);
}

// Swaps the last one into the gap; `slotOf` finds a component's place.
template <class SlotOf>
void removeFrom(std::vector<std::vector<Component*>>& index, Component& c, SlotOf slotOf) {
  // A reference into the component. With A, B, C listed and A removed, C is copied to place 0 and
  // given slot 0, and A ends with -1. If the component is itself the last one, it first gets its
  // own slot again, so -1 must be written after that.
  int& slot = slotOf(c);
  if (slot < 0) return;
  std::vector<Component*>& list = index[static_cast<size_t>(c.classInfo()->id)];
  Component* last = list.back();
  list[static_cast<size_t>(slot)] = last;
  slotOf(*last) = slot;
  list.pop_back();
  slot = -1;
}

}  // namespace

std::vector<Component*> Scene::ofClass(const ClassInfo& cls, bool includeInactive, bool first) const {
  std::vector<Component*> found;
  // Each component is filed under its own class id alone, so a search for a base class has to
  // gather the lists of all its kinds.
  for (const ClassInfo* kind : cls.kinds) {
    if (static_cast<size_t>(kind->id) >= byClass_.size()) continue;
    for (Component* c : byClass_[static_cast<size_t>(kind->id)]) {
      if (includeInactive || c->gameObject().activeInHierarchy()) found.push_back(c);
    }
  }
  if (found.size() <= 1) return found;
  if (found.size() > kSortedAtMost) {
    return walkFor([&](const Component& c) { return c.classInfo() && c.classInfo()->isA(cls); }, includeInactive, first);
  }
  std::vector<std::pair<std::vector<size_t>, Component*>> keyed;
  for (Component* c : found) keyed.emplace_back(hierarchyKey(*this, *c), c);
  std::sort(keyed.begin(), keyed.end());
  found.clear();
  for (const auto& [key, c] : keyed) found.push_back(c);
  if (first) found.resize(1);
  return found;
}

void Scene::tagObject(GameObject& o) {
  if (o.tag_ == kUntagged || o.tagSlot_ >= 0) return;
  std::vector<GameObject*>& list = byTag_[o.tag_];
  o.tagSlot_ = static_cast<int>(list.size());
  list.push_back(&o);
}

// Must run while tag_ still holds the tag the object was listed under, because the list is looked
// up by it. Change the tag between untagObject and tagObject.
void Scene::untagObject(GameObject& o) {
  if (o.tagSlot_ < 0) return;
  auto it = byTag_.find(o.tag_);
  std::vector<GameObject*>& list = it->second;
  GameObject* last = list.back();
  list[static_cast<size_t>(o.tagSlot_)] = last;
  last->tagSlot_ = o.tagSlot_;
  list.pop_back();
  o.tagSlot_ = -1;
  if (list.empty()) byTag_.erase(it);
}

// The tag's list also holds hidden objects and is in no set order after removals, so the active
// ones are picked out and sorted by objectKey. Up to 32 matches are sorted; from 33 on the tree is
// walked instead.
std::vector<GameObject*> Scene::withTag(std::string_view tag, bool first) const {
  std::vector<GameObject*> found;
  auto walk = [&] {
    // The matches taken from the list may already be in here, unsorted; the walk collects them
    // afresh.
    found.clear();
    forEachObject(
        [&](GameObject& o) {
          if (o.tag() == tag) found.push_back(&o);
          return !(first && !found.empty());
        },
        false);
    return found;
  };
  if (tag == kUntagged) return walk();
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return found;
  for (GameObject* o : it->second) {
    if (o->activeInHierarchy()) found.push_back(o);
  }
  if (found.size() <= 1) return found;
  if (found.size() > kSortedAtMost) return walk();
  std::vector<std::pair<std::vector<size_t>, GameObject*>> keyed;
  for (GameObject* o : found) keyed.emplace_back(objectKey(*this, *o), o);
  std::sort(keyed.begin(), keyed.end());
  found.clear();
  for (const auto& [key, o] : keyed) found.push_back(o);
  if (first) found.resize(1);
  return found;
}

void Scene::indexComponent(Component& c) {
  if (!c.classInfo()) {
    ++unindexed_;
    return;
  }
  addTo(byClass_, c, c.classSlot_);
}

void Scene::unindexComponent(Component& c) {
  // Leaving the scene's index means leaving the enabled one too, whatever state the component is
  // in; removeFrom passes over one whose slot is -1.
  unindexEnabled(c);
  if (!c.classInfo()) {
    if (unindexed_ > 0) --unindexed_;
    return;
  }
  removeFrom(byClass_, c, [](Component& k) -> int& { return k.classSlot_; });
}

void Scene::indexEnabled(Component& c) {
  if (c.classInfo() && c.enabledSlot_ < 0) addTo(enabledByClass_, c, c.enabledSlot_);
}

void Scene::unindexEnabled(Component& c) {
  if (c.classInfo()) removeFrom(enabledByClass_, c, [](Component& k) -> int& { return k.enabledSlot_; });
}

// --- lifecycle -----------------------------------------------------------------------

namespace {

// The object and its descendants that are active in the hierarchy below it
// (the top object's own flag is not looked at).
std::vector<Ref<GameObject>> activeSubtree(GameObject& top) {
  // Children are pushed last to first, so the first is popped next: parents come before children
  // and siblings keep their order. A hidden child is not pushed, which leaves out everything below
  // it.
  std::vector<Ref<GameObject>> objects;
  std::vector<GameObject*> stack{&top};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    objects.emplace_back(o);
    for (size_t i = o->childCount(); i-- > 0;) {
      if (o->child(i)->activeSelf()) stack.push_back(o->child(i));
    }
  }
  return objects;
}

std::vector<Ref<Component>> componentsOf(const GameObject& object) {
  std::vector<Ref<Component>> refs;
  for (const auto& c : object.components()) refs.emplace_back(c.get());
  return refs;
}

}  // namespace

void Scene::goLive() {
  // Set before the loop, because createComponent does nothing in a scene that is not live.
  live_ = true;
  std::vector<Ref<GameObject>> roots;
  for (const auto& r : roots_) roots.emplace_back(r.get());
  for (const auto& r : roots) {
    if (r && r->activeSelf()) activateTree(*r);
  }
}

void Scene::activateTree(GameObject& top) {
  for (const auto& ref : activeSubtree(top)) {
    GameObject* o = ref.get();
    // Asked again for each object, since an awake run earlier in this loop may have hidden or
    // destroyed it.
    if (!o || !o->activeInHierarchy() || o->isPendingDestroy()) continue;
    for (const auto& cref : componentsOf(*o)) createComponent(*cref.get());
  }
}

// Wakes and enables a component as far as its state allows. awoken_ is set before the hook, so a
// call from inside awake does not run it twice. While building_ is above zero nothing happens, and
// activateTree has to follow once building ends.
void Scene::createComponent(Component& c) {
  if (!live_ || building_ > 0 || c.destroyed_ || !c.object_->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  // awake may have hidden the object or disabled the component.
  if (c.enabled_ && !c.enableCalled_ && !c.destroyed_ && c.object_->activeInHierarchy()) enableComponent(c);
}

// Works with the top object's own flag already cleared, since activeSubtree does not look at it.
// Routines are stopped before onDisable runs; cancelInvoke is left to destruction.
void Scene::deactivateTree(GameObject& top) {
  Scheduler& scheduler = engine_->scheduler();
  for (const auto& ref : activeSubtree(top)) {
    GameObject* o = ref.get();
    if (!o) continue;
    for (const auto& cref : componentsOf(*o)) {
      Component* c = cref.get();
      if (!c) continue;
      scheduler.stopAll(*c);
      disableComponent(*c);
    }
  }
}

void Scene::enableComponent(Component& c) {
  if (!live_ || building_ > 0 || c.destroyed_ || !c.object_->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    if (!c.enabled_ || c.destroyed_) return;
  }
  // The component may have been enabled from inside its own awake just above; the steps below are
  // then already done.
  if (c.enableCalled_) return;
  c.enableCalled_ = true;
  addBehaviour(c);
  // A component disabled and enabled again before its start is queued twice. runPendingStarts
  // starts it at the first entry and skips the second because started_ is set.
  if (!c.started_) pendingStart_.emplace_back(&c);
  c.onEnable();
}

void Scene::disableComponent(Component& c) {
  if (!c.enableCalled_) return;
  // Cleared before the hook, so a call from inside onDisable returns at once.
  c.enableCalled_ = false;
  removeBehaviour(c);
  c.onDisable();
}

void Scene::runPendingStarts() {
  // Starts may enable more components; their starts run in the same pass.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    std::vector<Ref<Component>> due;
    due.swap(pendingStart_);
    for (const auto& ref : due) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->enableCalled_ || c->destroyed_) continue;
      c->started_ = true;
      c->start();
    }
  }
}

void Scene::addBehaviour(Component& c) {
  for (HookList& pass : passes_) pass.add(c);
  indexEnabled(c);
}

void Scene::removeBehaviour(Component& c) {
  for (HookList& pass : passes_) pass.remove(c);
  unindexEnabled(c);
}

void Scene::forgetMoved() {
  for (const Ref<GameObject>& ref : moved_) {
    if (GameObject* o = ref.get()) o->moved_ = false;
  }
  moved_.clear();
}

void Scene::compactPasses() {
  if (iterating_ > 0) return;
  for (HookList& pass : passes_) pass.compact();
}

// --- destruction ------------------------------------------------------------------------

namespace {

void collectSubtree(GameObject& top, std::vector<GameObject*>& out) {
  out.push_back(&top);
  for (size_t i = 0; i < top.childCount(); ++i) collectSubtree(*top.child(i), out);
}

}  // namespace

void Scene::destroyNow(GameObject& object) {
  Ref<GameObject> ref(&object);
  if (live_ && object.activeInHierarchy()) deactivateTree(object);
  // An onDisable hook may already have destroyed the object; nothing below may touch it then.
  if (!ref) return;

  std::vector<GameObject*> subtree;
  // Unlike activeSubtree this takes in hidden objects, whose components may have woken earlier and
  // are then owed an onDestroy.
  collectSubtree(object, subtree);
  Scheduler& scheduler = engine_->scheduler();
  for (GameObject* o : subtree) {
    o->pendingDestroy_ = true;
    for (const auto& cref : componentsOf(*o)) {
      Component* c = cref.get();
      if (!c || c->destroyed_) continue;
      // Marked before the hook, so that a destroy call from inside onDestroy passes over this
      // component and enableComponent refuses it.
      c->destroyed_ = true;
      scheduler.cancelInvoke(*c);
      scheduler.stopAll(*c);
      removeBehaviour(*c);
      if (c->awoken_) c->onDestroy();
    }
  }
  if (!ref) return;
  std::unique_ptr<GameObject> owned = object.parent() ? object.parent()->releaseChild(&object) : releaseRoot(&object);
  owned.reset();
}

void Scene::destroyComponentNow(Component& component) {
  if (component.destroyed_) return;
  disableComponent(component);
  component.destroyed_ = true;
  engine_->scheduler().cancelInvoke(component);
  engine_->scheduler().stopAll(component);
  removeBehaviour(component);
  if (component.awoken_) component.onDestroy();
  component.object_->removeComponent(&component);
}

// live_ stays true until the end, so destroyNow still runs onDisable on active objects. Roots that
// hooks add meanwhile are not in the copied list and go with roots_.clear().
void Scene::destroyAllObjects() {
  std::vector<Ref<GameObject>> roots;
  for (const auto& r : roots_) roots.emplace_back(r.get());
  for (const auto& r : roots) {
    if (r) destroyNow(*r);
  }
  roots_.clear();
  pathsChanged();
  for (HookList& pass : passes_) pass.clear();
  pendingStart_.clear();
  moved_.clear();
  live_ = false;
}

// --- copies ------------------------------------------------------------------------------

namespace {

struct CopyMaps {
  std::map<const GameObject*, GameObject*> objects;
  std::map<const Component*, Component*> components;
};

// Makes objects and bare components only; field values follow in instantiate, when both maps are
// complete. A component that is left out gets no map entry, so copied refs to it keep pointing at
// the original.
GameObject* copyTree(Scene& scene, const GameObject& original, GameObject* parent, CopyMaps& maps) {
  GameObject* copy = scene.createObject(original.name(), parent);
  copy->setTag(original.tag());
  copy->setActive(original.activeSelf());
  copy->setLocalPosition(original.localPosition());
  copy->setLocalRotation(original.localRotation());
  copy->setLocalScale(original.localScale());
  maps.objects[&original] = copy;
  for (const auto& c : original.components()) {
    const ClassInfo* cls = c->classInfo();
    if (!cls || !cls->create) {
      spdlog::warn("copy of {}: component {} is not registered and is left out", original.path(), c->className());
      continue;
    }
    Component* cc = copy->adoptComponent(cls->create(), cls);
    maps.components[c.get()] = cc;
  }
  for (size_t i = 0; i < original.childCount(); ++i) copyTree(scene, *original.child(i), copy, maps);
  return copy;
}

// A value with its refs into the original tree pointed at the copies.
Value remap(const Value& v, const CopyMaps& maps) {
  // Empty refs and refs to things outside the copied tree are not in the maps and pass unchanged.
  // Lists are rebuilt element by element, which also reaches refs in nested lists.
  if (auto* r = v.tryAs<Ref<GameObject>>()) {
    auto it = maps.objects.find(r->get());
    return it == maps.objects.end() ? v : Value(Ref<GameObject>(it->second));
  }
  if (auto* r = v.tryAs<Ref<Component>>()) {
    auto it = maps.components.find(r->get());
    return it == maps.components.end() ? v : Value(Ref<Component>(it->second));
  }
  if (auto* list = v.tryAs<Value::List>()) {
    Value::List out;
    out.reserve(list->size());
    for (const auto& e : *list) out.push_back(remap(e, maps));
    return Value(std::move(out));
  }
  return v;
}

}  // namespace

GameObject* Scene::instantiate(const GameObject& original, GameObject* parent) {
  // Holds back awake and onEnable until the values are in; otherwise components of a live scene
  // could wake with their defaults.
  ++building_;
  CopyMaps maps;
  GameObject* copy = copyTree(*this, original, parent, maps);
  for (const auto& [from, to] : maps.components) {
    for (const FieldInfo* f : from->classInfo()->allFields()) {
      if (f->name == "enabled") continue;
      if (!f->set(*to, remap(f->get(*from), maps))) {
        spdlog::warn("copy of {}: field {}.{} could not be copied", original.path(), from->className(), f->name);
      }
    }
    // Written straight to the flag, not through the field's setter; activateTree then enables the
    // component if the flag is true.
    to->enabled_ = from->enabled_;
  }
  --building_;
  if (live_ && copy->activeInHierarchy()) activateTree(*copy);
  return copy;
}

}  // namespace busline
