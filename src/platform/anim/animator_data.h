#pragma once
// Reads an animator's states, transitions, clips and parameters from the
// JSON its scene fields hold. Each field is a JSON array:
//
//   parameters:  [{"name": "walk", "type": "bool", "default": false},
//                 {"name": "fadein", "type": "trigger"}, {"name": "speed", "type": "float"}]
//                (parameters that conditions name are declared by them too)
//   states:      [{"name": "Idle"}, {"name": "Walk", "clip": "walk", "speed": 1}]
//                (the first state is the entry state unless defaultState names another)
//   transitions: [{"from": "Idle", "to": "Walk", "conditions": [{"bool": "walk", "equals": true}]},
//                 {"from": "any", "to": "FadeIn", "conditions": [{"trigger": "fadein"}]},
//                 {"from": "Walk", "to": "Idle", "exitTime": 1},
//                 {"from": "Idle", "to": "Run", "conditions": [{"float": "speed", "greater": 0.5}]}]
//   clips:       [{"name": "walk", "length": 4, "loop": false, "tracks": [
//                   {"path": "", "property": "position", "keys": [[0, [0, 0, 0]], [4, [0, 0, 8]]]},
//                   {"path": "Body", "property": "rotation", "keys": [[0, [0, 0, 0]], [4, [0, 90, 0]]]},
//                   {"path": "Logo", "property": "Image.color.a", "keys": [[0, 0], [1, 1]]},
//                   {"path": "Door", "property": "active", "keys": [[0, false], [2, true]]}]}]
//
// A track's property is "position", "rotation" (Euler degrees), "scale",
// "active", or "Class.field" for a number field of a component on the
// target, with ".x/.y/.z/.w" or ".r/.g/.b/.a" for one channel of a vector or
// colour field. A clip's length defaults to its last key's time.

#include <stdexcept>
#include <string>

#include "platform/anim/animator_controller.h"

namespace busline {

struct AnimatorDataText {
  std::string parameters;   // each a JSON array; empty = none
  std::string states;
  std::string transitions;
  std::string clips;
  std::string defaultState;  // a state's name; empty = the first state
};

// The message names the field and entry at fault and what to write instead,
// e.g. `transitions[1].to: no state named "Wlak" (states: Idle, Walk)`.
class AnimatorDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

AnimatorController parseAnimatorController(const AnimatorDataText& text);

}  // namespace busline
