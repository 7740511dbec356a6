#pragma once
// GameObject: a named, tagged node of a scene with a transform, ordered
// children and components.
//
// An object is active in the hierarchy when it and all its parents are
// active; hiding a parent hides its children. Objects are owned by their
// parent (roots by their scene); hold them elsewhere through Ref<GameObject>.
// Destruction is deferred to the end of the frame (Engine::destroy).

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

class Component;
class Scene;
struct ClassInfo;

enum class Space { Self, World };

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // --- identity -----------------------------------------------------------
  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  // "Canvas/PauseDialog/Resume": for messages and scenario paths.
  std::string path() const;

  Scene& scene() const { return *scene_; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  bool isPendingDestroy() const { return pendingDestroy_; }

  // --- active state ---------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Shows or hides the object. In a running scene, components of objects that
  // become active are created and enabled at once; those that become inactive
  // are disabled and their timed routines end.
  void setActive(bool active);

  // --- hierarchy --------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  // nullptr when out of range.
  GameObject* child(size_t index) const;
  // The first direct child of that name, or a path of names "a/b/c"; nullptr if none.
  GameObject* findChild(std::string_view pathOfNames) const;
  size_t siblingIndex() const;
  // Moves the object under `newParent` (nullptr: a root of the scene), last
  // among its children. Keeps the world transform when `keepWorld`.
  void setParent(GameObject* newParent, bool keepWorld = true);
  void detach() { setParent(nullptr, true); }
  bool isDescendantOf(const GameObject& ancestor) const;

  // --- transform ----------------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  // Setting what a transform already holds moves nothing: the modules that
  // follow moves (rendering, physics) skip it.
  void setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    moved();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    if (q != localRotation_) changeLocalRotation(glm::normalize(q));
  }
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    moved();
  }

  Vec3 position() const;
  void setPosition(Vec3 worldPosition);
  Quat rotation() const;
  void setRotation(Quat worldRotation);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 degrees);
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localMatrix() const;
  Mat4 worldMatrix() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }

  void translate(Vec3 delta, Space space = Space::Self);
  // Turns by Euler angles in degrees, about the object's own axes or the world's.
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotateAround(Vec3 axis, float degrees, Space space);

  // --- components ------------------------------------------------------------------
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Adds a component of a registered class. In a running scene on an active
  // object it is created and enabled at once.
  template <class T>
  T* addComponent();
  // By registered class name; nullptr for an unknown name.
  Component* addComponent(std::string_view className);

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // This object first, then its children depth first; inactive ones when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  Component* getComponent(const ClassInfo& cls) const;

  // Moves a component in (used by the engine and the scene loader).
  Component* adoptComponent(std::unique_ptr<Component> component, const ClassInfo* cls);

 private:
  friend class Scene;
  friend class Engine;

  void changeLocalRotation(Quat q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    moved();
  }
  void removeComponent(Component* component);
  std::unique_ptr<GameObject> releaseChild(GameObject* child);
  // Tells the running scene, once a frame, that this transform (and so its
  // children's) changed: modules that keep things by place follow it.
  void moved() {
    forgetWorld();
    if (!moved_) noteMoved();
  }
  void noteMoved();
  // The world matrix and rotation are kept until the transform or a parent's
  // changes. A known one has known ones above it, so an unknown one has none below.
  void knowWorld() const;
  void forgetWorld() {
    if (!worldKnown_) return;
    worldKnown_ = false;
    for (const auto& child : children_) child->forgetWorld();
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  bool moved_ = false;  // on the scene's list of moved objects
  int tagSlot_ = -1;    // place in the scene's index of its tag; -1 when untagged
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  mutable Mat4 world_{1.0f};
  mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool worldKnown_ = false;
  mutable bool inverseKnown_ = false;  // inverseWorld_ is world_'s; only while worldKnown_
  // The world matrix's inverse, for placing children by world positions (every
  // car each step), made for the few objects asked: a city's objects stay small.
  mutable std::unique_ptr<Mat4> inverseWorld_;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace busline

#include "platform/object_inl.h"
