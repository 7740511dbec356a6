#pragma once
// Delayed and repeated calls of a component's own bound methods, and timed
// routines. The engine runs both once a frame, after the updates.
//
// Delayed calls count scaled time, keep running while their object is hidden
// and are dropped only when their component is destroyed. Routines wait for
// scaled seconds, real seconds or the next frame and end for good when their
// object is hidden or destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"

namespace busline {

class Component;
class Time;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void invoke(Component& owner, std::string_view method, float delay, float interval = -1.0f);
  void cancelInvoke(const Component& owner);
  void cancelInvoke(const Component& owner, std::string_view method);
  bool isInvoking(const Component& owner, std::string_view method) const;

  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);
  void stopAll(const Component& owner);

  // Runs every delayed call that is due, then every routine that is due.
  void runDue();
  // Forgets everything (scene unload, shutdown): routines are destroyed.
  void clear();

  size_t pendingCalls() const { return calls_.size(); }
  size_t runningRoutines() const;

 private:
  struct Call {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string method;
    double due;
    float interval;
    std::uint64_t order;
    bool cancelled = false;
    bool fired = false;  // a one-shot call that has run
  };
  struct RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    const Component* ownerKey;
    Routine routine;
    WaitRequest wait;
    double wakeAt = 0.0;          // game or real seconds, per wait kind
    std::uint64_t wakeFrame = 0;  // for NextFrame
    bool stopped = false;
    bool running = false;
  };

  void runDueCalls();
  void runDueRoutines();
  // Resumes once; false when the routine is over.
  bool step(RoutineEntry& entry);
  void schedule(RoutineEntry& entry);
  bool isDue(const RoutineEntry& entry) const;

  const Time& time_;
  std::vector<Call> calls_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::uint64_t nextOrder_ = 0;
  RoutineId nextRoutine_ = 1;
  int depth_ = 0;  // > 0 while routines are being resumed
};

}  // namespace busline
