#pragma once
// Ref<T>: a reference to a scene object or component that reads as absent once
// its target is destroyed, instead of dangling. Scene objects and components
// each own a life token; a Ref watches it.

#include <memory>

namespace busline {

// The token an object owns for as long as it lives. Refs hold it weakly.
struct LifeToken {};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null ref reads naturally as `= nullptr`.
  Ref(T* target, const std::shared_ptr<LifeToken>& token) : target_(target), token_(token) {}

  // From any object that exposes lifeToken() (GameObject, Component).
  template <class U>
  Ref(U* target)  // NOLINT: refs are made from plain pointers all over the game.
      : target_(target), token_(target ? target->lifeToken() : std::weak_ptr<LifeToken>{}) {}

  template <class U>
  Ref(const Ref<U>& other)  // NOLINT: upcasts are implicit, as with pointers.
      : target_(other.rawUnchecked()), token_(other.token()) {}

  // The target, or nullptr once it is destroyed or for an empty ref.
  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  // Tells an empty ref from one whose target was destroyed.
  bool wasSet() const { return target_ != nullptr; }

  const std::weak_ptr<LifeToken>& token() const { return token_; }
  T* rawUnchecked() const { return target_; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<LifeToken> token_;
};

// Downcast of a ref, like dynamic_cast: empty when the target is not a U.
template <class U, class T>
Ref<U> refCast(const Ref<T>& ref) {
  U* target = dynamic_cast<U*>(ref.get());
  if (!target) return {};
  return Ref<U>(target, ref.token().lock());
}

}  // namespace busline
