/*
 * Implements a node of the scene tree, which owns its children and components and tells the scene
 * about changes to names, tags, parents and activity. Only local position, rotation and scale are
 * the source of truth; the world matrix, world rotation and inverse are worked out from them when
 * asked for and cached. World-space setters convert through the parent into local values.
 * Activation hooks run only in a live scene, and only when the state through the whole parent
 * chain changes.
 */
#include "platform/object.h"

#include <algorithm>
#include <charconv>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/component.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace busline {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

void GameObject::setName(std::string name) {
  name_ = std::move(name);
  scene_->pathsChanged();
}

GameObject::~GameObject() {
  // Children and components go first, so their refs to this object expire in order.
  children_.clear();
  components_.clear();
  scene_->untagObject(*this);
  token_.reset();
}

void GameObject::noteMoved() {
  // Objects put together before their scene runs are placed when they are shown.
  if (!scene_->isLive()) return;
  moved_ = true;
  scene_->moved_.emplace_back(this);
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  // Done while tag_ still holds the old tag; the scene gets the object again once the new one is
  // in place.
  scene_->untagObject(*this);
  tag_ = std::move(tag);
  scene_->tagObject(*this);
}

std::string GameObject::path() const {
  // A loop, not a recursion: the depth of a tree is the scene file's to choose.
  std::vector<const GameObject*> chain;
  for (const GameObject* o = this; o; o = o->parent_) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The second test keeps the separator after a root with an empty name: "" and then "a" give
    // "/a".
    if (!out.empty() || it != chain.rbegin()) out += '/';
    out += (*it)->name_;
  }
  return out;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent the flag changes alone: the object was inactive in the hierarchy
  // before and stays so.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (!scene_->isLive() || !parentActive || pendingDestroy_) return;
  if (active) {
    scene_->activateTree(*this);
  } else {
    // The flag is already down; deactivateTree runs the hooks as if it were not.
    scene_->deactivateTree(*this);
  }
}

GameObject* GameObject::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Walks down one segment at a time, taking the first child of that name. "#" and a number picks by
// zero-based position, so "body/#2" is the third child of "body"; "#2x" matches nothing, not even
// a child so named. An empty path gives null.
GameObject* GameObject::findChild(std::string_view pathOfNames) const {
  const GameObject* current = this;
  while (!pathOfNames.empty() && current) {
    const size_t slash = pathOfNames.find('/');
    const std::string_view segment = pathOfNames.substr(0, slash);
    const GameObject* next = nullptr;
    if (segment.size() > 1 && segment[0] == '#') {
      size_t index = 0;
      auto [end, error] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
      if (error == std::errc() && end == segment.data() + segment.size()) next = current->child(index);
    } else {
      for (const auto& c : current->children_) {
        if (c->name_ == segment) {
          next = c.get();
          break;
        }
      }
    }
    current = next;
    pathOfNames = slash == std::string_view::npos ? std::string_view{} : pathOfNames.substr(slash + 1);
  }
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

size_t GameObject::siblingIndex() const {
  if (!parent_) {
    for (size_t i = 0; i < scene_->rootCount(); ++i) {
      if (scene_->root(i) == this) return i;
    }
    return 0;
  }
  for (size_t i = 0; i < parent_->children_.size(); ++i) {
    if (parent_->children_[i].get() == this) return i;
  }
  return 0;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

// Ownership passes to the caller, who must place the object elsewhere or it is destroyed. Null
// when `child` is not a direct child.
std::unique_ptr<GameObject> GameObject::releaseChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  scene_->pathsChanged();
  owned->parent_ = nullptr;
  owned->forgetWorld();
  return owned;
}

// Refuses a move under itself or a descendant, which would cut the branch off in a cycle. World
// values and activity are read before detaching, because both depend on the old parent. scene_ is
// not changed, so the new parent has to be in the same scene.
void GameObject::setParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(*this))) return;
  const bool wasActive = activeInHierarchy();
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();

  // Holds the object alive between its old owner and its new one.
  std::unique_ptr<GameObject> self =
      parent_ ? parent_->releaseChild(this) : scene_->releaseRoot(this);
  if (!self) return;
  if (newParent) {
    self->parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    scene_->pathsChanged();
  } else {
    scene_->adoptRoot(std::move(self));
  }
  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // Divides by the size of the parent's scale and puts its sign back: world 6 under a parent of
    // -2 gives 6 / 2 * -1 = -3, and -2 * -3 is 6 again. The lower bound avoids dividing by zero.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
  }
  moved();
  const bool nowActive = activeInHierarchy();
  if (scene_->isLive() && wasActive != nowActive && !pendingDestroy_) {
    if (nowActive) scene_->activateTree(*this);
    else scene_->deactivateTree(*this);
  }
}

// --- transform ------------------------------------------------------------------

Vec3 GameObject::localEulerAngles() const { return eulerFromQuat(localRotation_); }
void GameObject::setLocalEulerAngles(Vec3 degrees) { changeLocalRotation(quatFromEuler(degrees)); }

Quat GameObject::rotation() const {
  knowWorld();
  return worldRotation_;
}

void GameObject::setRotation(Quat worldRotation) {
  if (worldRotation == rotation()) return;
  worldRotation = glm::normalize(worldRotation);
  // World is parent times local, so the parent's turn is undone from the left: 120 degrees about y
  // under a parent at 90 leaves 30.
  changeLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation);
}

Vec3 GameObject::eulerAngles() const { return eulerFromQuat(rotation()); }
void GameObject::setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }

Vec3 GameObject::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// A point is scaled, then rotated, then moved. With scale 2, a 90 degree turn about y and position
// (0, 0, 5), (1, 0, 0) becomes (2, 0, 0), (0, 0, -2), then (0, 0, 3).
Mat4 GameObject::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

// Fills the cache from the nearest known ancestor down. A known object returns without looking at
// its ancestors, so a change to one must also make everything below it unknown.
void GameObject::knowWorld() const {
  if (worldKnown_) return;
  if (parent_) {
    parent_->knowWorld();
    world_ = parent_->world_ * localMatrix();
    // Composed from rotations rather than taken out of world_, where scale is mixed in.
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
  } else {
    world_ = localMatrix();
    worldRotation_ = localRotation_;
  }
  worldKnown_ = true;
  // Any inverse kept so far belongs to the previous matrix.
  inverseKnown_ = false;
}

Mat4 GameObject::worldMatrix() const {
  knowWorld();
  return world_;
}

Vec3 GameObject::position() const {
  // Needs just the parent's matrix, so the object's own cache is not filled for it.
  return parent_ ? Vec3(parent_->worldMatrix() * Vec4(localPosition_, 1.0f)) : localPosition_;
}

void GameObject::setPosition(Vec3 worldPosition) {
  if (worldPosition == position()) return;
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition);
}

Vec3 GameObject::transformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1.0f)); }
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  knowWorld();
  // Inverted on first use and reused until the world matrix is rebuilt; objects never asked for it
  // allocate no matrix.
  if (!inverseKnown_) {
    if (!inverseWorld_) inverseWorld_ = std::make_unique<Mat4>();
    *inverseWorld_ = glm::inverse(world_);
    inverseKnown_ = true;
  }
  return Vec3(*inverseWorld_ * Vec4(world, 1.0f));
}

void GameObject::translate(Vec3 delta, Space space) {
  // Rotated but not scaled, so the distance stays in world units: (0, 0, 1) on an object turned 90
  // degrees about y moves it 1 along +x.
  if (space == Space::Self) delta = rotation() * delta;
  setPosition(position() + delta);
}

void GameObject::rotate(Vec3 eulerDegrees, Space space) {
  const Quat turn = quatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Normalizing keeps rounding errors from building up over many small turns.
    localRotation_ = glm::normalize(localRotation_ * turn);
    moved();
  } else {
    setRotation(turn * rotation());
  }
}

void GameObject::rotateAround(Vec3 axis, float degrees, Space space) {
  const Quat turn = angleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * turn);
    moved();
  } else {
    setRotation(turn * rotation());
  }
}

// --- components -------------------------------------------------------------------

Component* GameObject::addComponent(std::string_view className) {
  const ClassInfo* cls = Registry::instance().find(className);
  if (!cls || !cls->create) return nullptr;
  return adoptComponent(cls->create(), cls);
}

// Owner, class and passes are set before the scene indexes or creates the component. `c` stays
// valid after the move, since only the owning pointer changes hands. Without a class, passes_
// keeps the value it had.
Component* GameObject::adoptComponent(std::unique_ptr<Component> component, const ClassInfo* cls) {
  Component* c = component.get();
  c->object_ = this;
  c->class_ = cls;
  if (cls) c->passes_ = cls->passes;
  scene_->indexComponent(*c);
  components_.push_back(std::move(component));
  scene_->createComponent(*c);
  return c;
}

Component* GameObject::getComponent(const ClassInfo& cls) const {
  for (const auto& c : components_) {
    if (cls.isInstance(*c)) return c.get();
  }
  return nullptr;
}

// Destroys the component at once, unlike the engine's deferred destroy; a pointer this object does
// not own is ignored.
void GameObject::removeComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
  if (it != components_.end()) components_.erase(it);
}

}  // namespace busline
