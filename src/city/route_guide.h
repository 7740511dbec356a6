#pragma once
// RouteGuide: shows the way to the next target of the route and nothing else.
// `targets` are the route's checkpoints and stops in the order they are
// driven; `guides` the guide path that leads to each (the chevrons on the road
// from the target before, and the leg and the ring the minimap highlights).
// `stopMarks` mark the stops on the minimap, one for each stop of `targets` in
// the same order; a stop's mark goes when the stop is done.
//
// A checkpoint is reached once the bus has crossed it, a stop once it has
// ended (its object is destroyed; the hotel's bay, which stays, once the key's
// hand-over has switched its zone off). The next target is the one after the last
// target reached, but never beyond the first stop not yet done: a stop cannot
// be skipped, a checkpoint can (the guide then leads on from where the bus
// came through).

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;

class RouteGuide : public Component {
 public:
  static void describe(ClassBuilder<RouteGuide>& c);

  std::vector<Ref<GameObject>> targets;
  std::vector<Ref<GameObject>> guides;
  std::vector<Ref<GameObject>> stopMarks;

  void start() override;
  void update() override;

  // The index in `targets` of the target the guide leads to; targets.size()
  // when every target is done.
  std::size_t nextTarget() const;

 private:
  bool reached(std::size_t target) const;
  bool isStop(std::size_t target) const;
  void showOnly(std::size_t target);

  std::vector<bool> bound_;  // which targets were there at the start
  std::size_t shown_ = static_cast<std::size_t>(-1);
};

}  // namespace busline
