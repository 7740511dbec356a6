#pragma once
// CarPointerScript: the bus marker. It stays over the selected bus at its
// own height and turns with the bus's heading (the minimap camera sees it).
// The bus is chosen once, when the marker is first enabled.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class CarPointerScript : public Component {
 public:
  static void describe(ClassBuilder<CarPointerScript>& c);

  GameObject* selectedCar() const { return SelectedCar.get(); }

  void onEnable() override;
  void update() override;

 private:
  Ref<GameObject> CarsParent;
  Ref<GameObject> SelectedCar;
  bool chosen_ = false;
};

}  // namespace busline
