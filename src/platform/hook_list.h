#pragma once
// The frame's component passes (fixed update, update, late update) and the list
// the scene keeps for each: only the enabled components whose class has that
// hook of its own, in the order they were enabled. A component joins on enable
// and leaves on disable or destruction without a scan, so the thousands of
// components with no per-frame work (mesh renderers, colliders) cost nothing
// per frame.

#include <concepts>
#include <cstdint>
#include <vector>

namespace busline {

class Component;

enum class HookPass : std::uint8_t { FixedUpdate, Update, LateUpdate };
constexpr int kHookPassCount = 3;

// One bit per HookPass.
using HookPasses = std::uint8_t;
constexpr HookPasses hookPassBit(HookPass pass) { return static_cast<HookPasses>(1u << static_cast<unsigned>(pass)); }
constexpr HookPasses kEveryHookPass = 0b111;

// The passes a component class takes part in: those whose hook it overrides.
// A hook that cannot be looked at from here (declared private) counts as its own.
template <class T>
constexpr HookPasses hookPassesOf() {
  using Own = void (Component::*)();
  HookPasses passes = kEveryHookPass;
  if constexpr (requires { requires std::same_as<decltype(&T::fixedUpdate), Own>; })
    passes &= static_cast<HookPasses>(~hookPassBit(HookPass::FixedUpdate));
  if constexpr (requires { requires std::same_as<decltype(&T::update), Own>; })
    passes &= static_cast<HookPasses>(~hookPassBit(HookPass::Update));
  if constexpr (requires { requires std::same_as<decltype(&T::lateUpdate), Own>; })
    passes &= static_cast<HookPasses>(~hookPassBit(HookPass::LateUpdate));
  return passes;
}

// The components of one pass. Removal leaves a hole, so a pass under way keeps
// its places; compact() closes the holes when no pass is running.
class HookList {
 public:
  explicit HookList(HookPass pass) : pass_(pass) {}

  void add(Component& c);
  void remove(Component& c);
  void compact();
  void clear();

  // Calls `call` on the started components present when the pass began: those
  // enabled during the pass join next time, those disabled are skipped.
  template <class F>
  void forEach(F&& call);

  std::size_t size() const { return entries_.size() - holes_; }

 private:
  int& slotOf(Component& c) const;

  HookPass pass_;
  std::vector<Component*> entries_;
  std::size_t holes_ = 0;
};

}  // namespace busline
