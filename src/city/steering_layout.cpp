/*
 * Chooses which steering controls are visible from the stored setting. The scene's own arrangement
 * has to be captured before a scheme is applied, since SceneLayout restores exactly what capture
 * recorded.
 */
#include "city/steering_layout.h"

#include "city/scene_helpers.h"
#include "platform/object.h"

namespace busline {

SteeringScheme steeringSchemeFromStore(int storedControls) {
  if (storedControls == 1) return SteeringScheme::Buttons;
  if (storedControls == 2) return SteeringScheme::Wheel;
  // Any value other than 1 or 2 means no choice, so the scene's arrangement stands.
  return SteeringScheme::SceneLayout;
}

void SteeringLayout::capture(const std::vector<Ref<GameObject>>& controls) {
  for (size_t i = 0; i < sceneShows_.size(); ++i) {
    // An entry that is missing or empty is recorded as hidden.
    sceneShows_[i] = i < controls.size() && controls[i] && controls[i]->activeSelf();
  }
}

void SteeringLayout::apply(const std::vector<Ref<GameObject>>& controls, SteeringScheme scheme) const {
  auto show = [&](size_t entry, bool shown) {
    // Lists shorter than the layout are allowed; absent entries are skipped.
    if (entry < controls.size()) setShown(controls[entry], shown);
  };
  switch (scheme) {
    case SteeringScheme::Buttons:
      show(kLeftButton, true);
      show(kRightButton, true);
      show(kWheel, false);
      break;
    case SteeringScheme::Wheel:
      show(kLeftButton, false);
      show(kRightButton, false);
      show(kWheel, true);
      break;
    case SteeringScheme::SceneLayout:
      for (size_t i = 0; i < sceneShows_.size(); ++i) show(i, sceneShows_[i]);
      break;
  }
}

}  // namespace busline
