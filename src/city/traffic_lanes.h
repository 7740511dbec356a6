#pragma once
// TrafficLanes: the city's lane network (its `network`, see lane_network.h)
// and the traffic signals on it. It runs the signals in game time and shows,
// on each signal head, the light of the head's group. `density` is how many
// traffic cars drive per 100 m of lane.
//
// A network that fails its checks is logged with the scene, the object and
// what is wrong (naming the lane or signal); the city then has no lanes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "city/lane_network.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace busline {

class TrafficLanes : public Component {
 public:
  static void describe(ClassBuilder<TrafficLanes>& c);

  JsonData network;
  float density = 0.6f;

  bool valid() const { return valid_; }
  const std::string& problem() const { return problem_; }
  const LaneNetwork& lanes() const { return *lanes_; }
  // Game seconds the signals have run.
  float signalSeconds() const { return seconds_; }
  SignalAspect aspect(std::string_view group) const { return lanes_->aspect(group, seconds_); }
  // The car count `density` asks for over the whole network.
  int carCount() const;

  void awake() override;
  void start() override;
  void update() override;

 private:
  struct Head {
    Ref<GameObject> object;
    std::string group;
    const Signal* signal = nullptr;  // the signal whose phases list the group
    std::vector<bool> greenPhases;   // of the group in that signal's phases
    int shown = -1;  // the SignalAspect shown, -1 before the first frame
  };
  void load();
  void showHeads();

  bool loaded_ = false;
  bool valid_ = false;
  std::string problem_;
  std::shared_ptr<const LaneNetwork> lanes_ = std::make_shared<const LaneNetwork>();  // shared by every load
  std::vector<Head> heads_;
  float seconds_ = 0.0f;
};

}  // namespace busline
