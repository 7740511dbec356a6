/*
 * Keeps a slider and a stored volume in step by polling both against shown_, the value they last
 * agreed on. Whichever differs from it has changed and is copied to the other; if both changed in
 * one frame, the slider wins because it is tested first.
 */
#include "city/store_slider.h"

#include <spdlog/spdlog.h>

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/store.h"
#include "platform/ui/slider.h"
#include "state/progress_keys.h"

namespace busline {

void StoreSlider::describe(ClassBuilder<StoreSlider>& c) { c.field("key", &StoreSlider::key); }

bool StoreSlider::keyAllowed() const { return key == keys::MusicVolume.name || key == keys::SoundVolume.name; }

float StoreSlider::stored() const {
  // Any key but the music one reads the sound volume, so callers check keyAllowed() first.
  const FloatKey& setting = key == keys::MusicVolume.name ? keys::MusicVolume : keys::SoundVolume;
  return setting.read(store());
}

void StoreSlider::start() {
  slider_ = gameObject().getComponent<Slider>();
  if (!slider_) spdlog::warn("{}: StoreSlider: no Slider beside it", gameObject().path());
  if (!keyAllowed()) spdlog::warn("{}: StoreSlider: \"{}\" is not a volume setting", gameObject().path(), key);
  if (!slider_ || !keyAllowed()) return;
  shown_ = stored();
  slider_->setValue(shown_);
  // Read back because the slider may hold a slightly different value than it was given; update()
  // would otherwise take that difference for a move by the player.
  shown_ = slider_->value();
}

void StoreSlider::update() {
  if (!slider_ || !keyAllowed()) return;
  if (slider_->value() != shown_) {
    // The player moved it.
    shown_ = slider_->value();
    store().setFloat(key, shown_);
  } else if (const float value = stored(); value != shown_) {
    // The other settings panel, or a script, changed it.
    slider_->setValue(value);
    shown_ = slider_->value();
  }
}

}  // namespace busline
