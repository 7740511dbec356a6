#pragma once
// Timed routines: C++20 coroutines that wait in game time, real time or for
// the next frame, resumed by the engine once a frame after the updates.
//
//   Routine Countdown::blink() {
//     co_await waitSeconds(1.0f);      // 1 s of game time (stretches with the time scale)
//     co_await waitRealSeconds(0.4f);  // 0.4 s of real time
//     co_await nextFrame();
//   }
//   startRoutine(blink());
//
// A routine is owned by the engine once started; destroying its owner ends it,
// running the destructors of its locals. Write routines as member functions or
// free functions taking their arguments by value: a coroutine lambda's
// captures live in the lambda object, not in the routine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace busline {

using RoutineId = std::uint64_t;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  float seconds = 0.0f;
};

struct WaitSeconds { float seconds; };
struct WaitRealSeconds { float seconds; };
struct NextFrame {};

inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline WaitRealSeconds waitRealSeconds(float seconds) { return {seconds}; }
inline NextFrame nextFrame() { return {}; }

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitSeconds w) {
      wait = {WaitKind::GameSeconds, w.seconds};
      return {};
    }
    std::suspend_always await_transform(WaitRealSeconds w) {
      wait = {WaitKind::RealSeconds, w.seconds};
      return {};
    }
    std::suspend_always await_transform(NextFrame) {
      wait = {WaitKind::NextFrame, 0.0f};
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs to the next wait; rethrows what the routine threw.
  void resume() {
    handle_.promise().wait = {};
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, {}));
  }
  WaitRequest pendingWait() const { return handle_.promise().wait; }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_{};
};

}  // namespace busline
