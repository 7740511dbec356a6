#pragma once
// StoreChoice: one option of a setting kept in the store (the pause dialog's
// and the main menu's settings). Choose stores `value` under `key`; the
// camera and the renderer apply it at once, the steering scheme from the next
// level start. The option's `tick` is shown while the store holds its value
// (while no quality is stored: on the quality the renderer chose for the machine).
// Only the settings' keys are taken ("CameraView", "GraphicsQuality",
// "Controls"); another key is refused with a log line.

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;

class StoreChoice : public Component {
 public:
  static void describe(ClassBuilder<StoreChoice>& c);

  std::string key;
  int value = 0;
  Ref<GameObject> tick;

  void Choose();

  void update() override;

 private:
  bool keyAllowed() const;
  int qualityInForce() const;
};

}  // namespace busline
