#pragma once
// NextStopIndicator: the HUD's line about the next stop: its name ("Bus stop
// 2", or "Final stop") and how far it is, straight-line, in steps of 10 m.
// The next stop is the first shown stop under "Objectives"; a bus stop keeps
// the number of its place on the route ("BusStop2" is bus stop 2) after the
// stops before it have been served and gone. The box (with the line in it)
// shows only while there is a next stop: a level of checkpoints alone has
// none. When the bus has come within passRadius of it and then drives on past
// farther than missedRadius without being locked in, the missed-stop hint
// shows for hintSeconds.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class Text;

class NextStopIndicator : public Component {
 public:
  static void describe(ClassBuilder<NextStopIndicator>& c);

  Ref<Text> stopText;
  Ref<GameObject> box;
  Ref<GameObject> missedHint;
  float passRadius = 18.0f;
  float missedRadius = 28.0f;
  float hintSeconds = 4.0f;

  void update() override;

 private:
  // What stands under "Objectives": bus stops and the final stop, in order.
  struct Objective {
    Ref<GameObject> object;
    bool busStop = false;
    bool finalStop = false;
  };
  // The next stop and its name, or nullptr.
  const GameObject* nextStop(std::string& name);
  // The objectives' stops are sorted out once (again only when their number
  // changes), not searched for by name and class every frame.
  const std::vector<Objective>& objectives();
  void watchForAMiss(const GameObject* stop, float distance);

  Ref<GameObject> objectivesRoot_;
  std::vector<Objective> objectives_;
  const GameObject* watched_ = nullptr;
  bool cameClose_ = false;
  float hintLeft_ = 0.0f;
};

// "Bus stop 2 · 130 m": the stop's name and its distance in steps of 10 m.
std::string nextStopLine(const std::string& name, float metres);

// The number in a bus stop's name ("BusStop12" is 12), or 0 when its name
// ends in none.
int busStopNumber(const std::string& objectName);

}  // namespace busline
