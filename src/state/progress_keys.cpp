#include "state/progress_keys.h"

#include "platform/store.h"

namespace busline {

int IntKey::read(const Store& store) const { return store.getInt(name, fallback); }
int IntKey::read(const Store& store, int otherFallback) const { return store.getInt(name, otherFallback); }
void IntKey::write(Store& store, int value) const { store.setInt(name, value); }

float FloatKey::read(const Store& store) const { return store.getFloat(name, fallback); }
void FloatKey::write(Store& store, float value) const { store.setFloat(name, value); }

std::string StringKey::read(const Store& store) const { return store.getString(name); }
void StringKey::write(Store& store, std::string_view value) const { store.setString(name, value); }

std::string busStatusKey(int bus) { return "Bus" + std::to_string(bus) + "Status"; }

std::string stuntVehicleKey(int vehicle) { return "Bus" + std::to_string(vehicle); }

bool isCityBusOwned(const Store& store, int bus) {
  if (bus == 1) return true;
  return store.getInt(busStatusKey(bus), 0) == 1;
}

}  // namespace busline
