#pragma once
// VehicleManager: picks the driven vehicle when the scene starts.
//
// At start it lists the VehicleController of each child of the object tagged
// "Cars" (or, failing that, named "Cars"), in child order; chooses
// defaultVehicle = "SelectedBus" - 1 from the store (bus 1 when unset),
// clamped into the list with a log line when outside it; switches the driving
// components (VehicleController, VehicleInput) of every listed vehicle off;
// then shows the chosen one, switches its driving components on and aims the
// follow camera at it.
//
// Fields: vehicles (the list, filled at start), defaultVehicle (the chosen
// index), followCamera (when unset, the first FollowCamera of the scene),
// choiceKey (the store key holding the 1-based choice; empty: drive
// defaultVehicle as the scene or another script set it before start).

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/registry.h"

namespace busline {

class FollowCamera;
class VehicleController;

class VehicleManager : public Component {
 public:
  static constexpr const char* kGroupTag = "Cars";
  static constexpr const char* kChoiceKey = "SelectedBus";

  static void describe(ClassBuilder<VehicleManager>& c);

  std::vector<Ref<VehicleController>> vehicles;
  int defaultVehicle = 0;
  Ref<FollowCamera> followCamera;
  std::string choiceKey = kChoiceKey;

  // The vehicle chosen at start, or nullptr.
  VehicleController* currentVehicle() const;
  // Drives vehicle `index` of the list instead (clamped, with a log line).
  void SelectVehicle(int index);

  void start() override;

 private:
  void fillFromGroup();
};

}  // namespace busline
