/*
 * Looks the sound object up by name at the time of the call, so no pointer to it is held between
 * clicks.
 */
#include "menus/button_click.h"

#include "platform/audio/audio.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace busline::menus {

void playButtonClick(Scene& scene) {
  GameObject* clicker = scene.find("buttonclick");
  if (!clicker) return;
  if (auto* source = clicker->getComponent<AudioSource>()) source->play();
}

}  // namespace busline::menus
