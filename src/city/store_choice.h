#pragma once
// StoreChoice: one option of a setting kept in the store (the pause dialog's
// camera view and graphics quality). Choose stores `value` under `key`; the
// setting's readers apply it at once. The option's `tick` is shown while
// the store holds its value. Only the settings' keys are taken
// ("CameraView", "GraphicsQuality"); another key is refused with a log line.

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
};

}  // namespace busline
