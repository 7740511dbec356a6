/*
 * Writes a setting when its option is chosen, and polls the store every frame to decide whether
 * the option's tick shows. Options do not notify each other: choosing one changes the stored
 * value, and the others drop their ticks at their own next update.
 */
#include "city/store_choice.h"

#include <spdlog/spdlog.h>

#include "city/scene_helpers.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/store.h"
#include "state/progress_keys.h"

namespace busline {

void StoreChoice::describe(ClassBuilder<StoreChoice>& c) {
  c.field("key", &StoreChoice::key)
      .field("value", &StoreChoice::value)
      .field("tick", &StoreChoice::tick)
      .method("Choose", &StoreChoice::Choose);
}

bool StoreChoice::keyAllowed() const {
  return key == keys::CameraView.name || key == keys::GraphicsQuality.name || key == keys::Controls.name;
}

void StoreChoice::Choose() {
  // The click sounds before the key is checked, so a refused key still clicks.
  playButtonClick(scene());
  if (!keyAllowed()) {
    spdlog::warn("{}: StoreChoice: \"{}\" is not a setting", gameObject().path(), key);
    return;
  }
  store().setInt(key, value);
}

int StoreChoice::qualityInForce() const {
  // The hook can be unset; the key's own fallback then stands in.
  const auto& inForce = engine().hooks().graphicsQuality;
  return inForce ? inForce() : keys::GraphicsQuality.fallback;
}

void StoreChoice::update() {
  if (!tick || !keyAllowed()) return;
  // Read as the game reads it: an absent view is the follow view, an absent
  // quality the one the renderer chose for this machine.
  const int fallback = key == keys::CameraView.name        ? keys::CameraView.fallback
                       : key == keys::GraphicsQuality.name ? qualityInForce()
                                                          : keys::Controls.fallback;
  const bool chosen = store().getInt(key, fallback) == value;
  // Compared first, so setActive runs only on a change and not every frame.
  if (tick->activeSelf() != chosen) tick->setActive(chosen);
}

}  // namespace busline
