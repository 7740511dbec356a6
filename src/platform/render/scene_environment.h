#pragma once
// A scene's look, from the "environment" object of its scene file:
//
//   "environment": {
//     "sky": [0.53, 0.72, 0.9],            colour overhead (also "#87b8e6")
//     "horizon": [0.75, 0.85, 0.95],       colour at eye level; defaults to the
//                                          sky's, lightened
//     "ambient": [0.36, 0.38, 0.42],       light that fills shadows
//     "fog": {"color": [..], "start": 60, "end": 320},   or false for none;
//                                          the colour defaults to the horizon's
//     "wet": 0.6,                          rain on the ground, 0 (dry) to 1
//     "sun": {"direction": [-0.35, -0.85, 0.4], "color": [1, 0.97, 0.9],
//             "intensity": 0.85, "shadows": true, "shadowDistance": 90},
//     "night": true                        lamps marked nightOnly light up
//   }
//
// Every key is optional. "sun" is used when the scene has no Light
// component; a Light on an object takes its direction from the object.

#include <string>
#include <vector>

#include "platform/render/render_types.h"

namespace busline::render {

struct SceneEnvironment {
  Environment environment;
  DirectionalLight sun;
};

// Reads the JSON text of a scene's "environment" (empty text: the defaults).
// Keys that are malformed keep their defaults and add a message to
// `problems`, naming the key and what it should be.
SceneEnvironment parseSceneEnvironment(const std::string& json, std::vector<std::string>* problems);

}  // namespace busline::render
