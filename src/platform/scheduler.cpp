/*
 * Runs delayed calls and resumable routines against the game's clocks, once per runDue. Due calls
 * are copied out in order before they run, because a called method may add or cancel calls. A
 * routine runs inside start up to its first wait, and runDueRoutines resumes it once that wait is
 * over. Cancelling and stopping set flags first; depth_ counts nested resumes and holds back the
 * erasing of routines until none is being resumed.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"

namespace busline {

Scheduler::~Scheduler() { clear(); }

// A negative delay counts as zero. An interval of zero or less, such as the default -1, makes a
// one-shot call.
void Scheduler::invoke(Component& owner, std::string_view method, float delay, float interval) {
  Call call{Ref<Component>(&owner), &owner, std::string(method), time_.time() + std::max(0.0f, delay), interval,
            nextOrder_++};
  calls_.push_back(std::move(call));
}

// Only marks the calls: runDueCalls may be working through its copies and looks up this flag
// before each one.
void Scheduler::cancelInvoke(const Component& owner) {
  for (auto& c : calls_) {
    if (c.ownerKey == &owner) c.cancelled = true;
  }
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view method) {
  for (auto& c : calls_) {
    if (c.ownerKey == &owner && c.method == method) c.cancelled = true;
  }
}

bool Scheduler::isInvoking(const Component& owner, std::string_view method) const {
  // ownerKey is compared as an address only, so the owner check is needed to leave out calls whose
  // component is gone.
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && !c.fired && c.ownerKey == &owner && c.method == method && c.owner.get();
  });
}

void Scheduler::runDue() {
  runDueCalls();
  runDueRoutines();
}

void Scheduler::runDueCalls() {
  const double now = time_.time();
  // Due calls in the order they fall due; calls made while these run wait for
  // the next frame unless already due then.
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (!calls_[i].cancelled && !calls_[i].fired && calls_[i].due <= now + 1e-6) due.push_back(i);
  }
  std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
  });
  std::vector<Call> running;
  running.reserve(due.size());
  for (size_t i : due) {
    // Copied, then rescheduled or marked fired before the method runs, so isInvoking no longer
    // counts a one-shot call from inside its own method.
    running.push_back(calls_[i]);
    if (calls_[i].interval > 0.0f) {
      // Adding to the old due time keeps the rhythm: a 0.5 s repeat due at 1.0 and run at 1.1 is
      // next due at 1.5. Run at 3.2 instead, it is next due at 3.7.
      calls_[i].due += calls_[i].interval;
      // A repeat that fell behind (a long frame) does not fire in bursts.
      if (calls_[i].due <= now) calls_[i].due = now + calls_[i].interval;
    } else {
      calls_[i].fired = true;
    }
  }
  for (const Call& call : running) {
    // Cancelled by an earlier call of this frame?
    auto live = std::find_if(calls_.begin(), calls_.end(),
                             [&](const Call& c) { return c.order == call.order; });
    // The lookup goes by order, which is unique to a call, because a method that called invoke may
    // have reallocated calls_.
    if (live != calls_.end() && live->cancelled) continue;
    Component* target = call.owner.get();
    if (!target) continue;
    const std::string problem = callMethod(*target, call.method, Value());
    if (!problem.empty()) spdlog::error("delayed call on {}: {}", target->gameObject().path(), problem);
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [](const Call& c) { return c.cancelled || c.fired || !c.owner.get(); }),
               calls_.end());
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutine_++;
  entry->owner = Ref<Component>(&owner);
  entry->ownerKey = &owner;
  entry->routine = std::move(routine);
  // This reference survives routines_ growing during the step, since the entry itself is on the
  // heap.
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  // Runs at once up to its first wait, as a routine started in an update should.
  ++depth_;
  const bool alive = step(ref);
  --depth_;
  if (!alive) ref.stopped = true;
  // Read before the erase below, which destroys the entry if the routine has already finished.
  const RoutineId id = ref.id;
  if (depth_ == 0) {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& e) { return e->stopped; }),
                    routines_.end());
  }
  return id;
}

bool Scheduler::step(RoutineEntry& entry) {
  entry.running = true;
  try {
    entry.routine.resume();
  } catch (const std::exception& e) {
    spdlog::error("routine of {} failed: {}", entry.owner ? entry.owner->className() : "?", e.what());
    entry.running = false;
    return false;
  }
  entry.running = false;
  // The routine may have stopped itself while it ran; then no new wait is taken from it.
  if (entry.routine.done() || entry.stopped) return false;
  schedule(entry);
  return true;
}

// A wait of 2 game seconds taken at time 10 wakes at 12. None is treated like NextFrame, so a
// routine that suspends without a wait goes on one frame later.
void Scheduler::schedule(RoutineEntry& entry) {
  entry.wait = entry.routine.pendingWait();
  switch (entry.wait.kind) {
    case WaitKind::GameSeconds: entry.wakeAt = time_.time() + entry.wait.seconds; break;
    case WaitKind::RealSeconds: entry.wakeAt = time_.unscaledTime() + entry.wait.seconds; break;
    case WaitKind::NextFrame:
    case WaitKind::None: entry.wakeFrame = time_.frameCount() + 1; break;
  }
}

bool Scheduler::isDue(const RoutineEntry& entry) const {
  switch (entry.wait.kind) {
    case WaitKind::GameSeconds: return time_.time() + 1e-6 >= entry.wakeAt;
    case WaitKind::RealSeconds: return time_.unscaledTime() + 1e-6 >= entry.wakeAt;
    case WaitKind::NextFrame:
    case WaitKind::None: return time_.frameCount() >= entry.wakeFrame;
  }
  return true;
}

void Scheduler::runDueRoutines() {
  ++depth_;
  // Routines started during this pass have run their first part already.
  const size_t count = routines_.size();
  // The indices stay valid although a resumed routine may start or stop others: while depth_ is
  // above zero, routines_ can only grow.
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.stopped) continue;
    if (!entry.owner.get()) {
      entry.stopped = true;
      continue;
    }
    if (!isDue(entry)) continue;
    if (!step(entry)) entry.stopped = true;
  }
  --depth_;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& e) { return e->stopped; }),
                  routines_.end());
}

void Scheduler::stop(RoutineId id) {
  for (auto& e : routines_) {
    if (e->id == id) e->stopped = true;
  }
  if (depth_ == 0) {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& e) { return e->stopped; }),
                    routines_.end());
  }
}

void Scheduler::stopAll(const Component& owner) {
  bool any = false;
  for (auto& e : routines_) {
    if (e->ownerKey == &owner && !e->stopped) {
      e->stopped = true;
      any = true;
    }
  }
  // A routine that hides its own object is still on the stack: it is
  // destroyed after it suspends, never while it runs.
  if (any && depth_ == 0) {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& e) { return e->stopped; }),
                    routines_.end());
  }
}

// Called from inside a routine, this only marks the entries, since destroying the routine on the
// stack would pull it away while it runs. The outermost start or runDueRoutines then erases them.
void Scheduler::clear() {
  calls_.clear();
  if (depth_ == 0) {
    routines_.clear();
  } else {
    for (auto& e : routines_) e->stopped = true;
  }
}

size_t Scheduler::runningRoutines() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace busline
