/*
 * Carries out the typed reads and writes of the progress keys and finds a key by its name. A key
 * object holds only a name and a default, while the values stay in the Store. The default is
 * handed over with each read and is not written back. The lookups serve callers that have a name
 * only as text, as installState's default provider does.
 */
#include "state/progress_keys.h"

#include <algorithm>
#include <array>

#include "platform/store.h"

namespace busline {

int IntKey::read(const Store& store) const { return store.getInt(name, fallback); }
// Replaces the key's own default for this one read.
int IntKey::read(const Store& store, int otherFallback) const { return store.getInt(name, otherFallback); }
void IntKey::write(Store& store, int value) const { store.setInt(name, value); }

float FloatKey::read(const Store& store) const { return store.getFloat(name, fallback); }
void FloatKey::write(Store& store, float value) const { store.setFloat(name, value); }

std::string StringKey::read(const Store& store) const { return store.getString(name); }
void StringKey::write(Store& store, std::string_view value) const { store.setString(name, value); }

// The two builders differ only in the suffix: 3 gives "Bus3Status" here and "Bus3" below, so
// mixing them up reads the other mode's ownership.
std::string busStatusKey(int bus) { return "Bus" + std::to_string(bus) + "Status"; }

std::string stuntVehicleKey(int vehicle) { return "Bus" + std::to_string(vehicle); }

bool isCityBusOwned(const Store& store, int bus) {
  if (bus == 1) return true;
  // Only a stored 1 counts as owned; an unset key or another number does not.
  return store.getInt(busStatusKey(bus), 0) == 1;
}

namespace {

// Every key of the header (a test checks that none is missing).
constexpr std::array kIntKeys = {
    &keys::UserCash, &keys::CurrentLevel, &keys::totalLevels, &keys::SelectedBus, &keys::SelectedMode,
    &keys::Controls, &keys::CameraView, &keys::GDPRConsentAd, &keys::FPCheck, &keys::ShowRateDialog,
    &keys::AlreadyRated, &keys::GraphicsQuality, &keys::FirstDay, &keys::Day, &keys::Score_Coins,
    &keys::CalendarDay, &keys::CareerCashEarned, &keys::StuntCoursesCompleted, &keys::MyMode, &keys::Locksunny,
    &keys::Lockrainy, &keys::Locksnow, &keys::SunnyLocks, &keys::Current_StuntRamp, &keys::Current_StuntRampRainy,
    &keys::Current_StuntRampSnow, &keys::TotalEarnig, &keys::Bus, &keys::GunSelect, &keys::Bike,
    &keys::Select_Car,
};

// Holds addresses of the header's inline constants, so a found key is that same object and stays
// valid for the whole run.
constexpr std::array kFloatKeys = {&keys::MusicVolume, &keys::SoundVolume, &keys::BusSpeed, &keys::JoyStickValX,
                                   &keys::JoyStickValY};

template <typename Table>
auto findIn(const Table& table, std::string_view name) -> typename Table::value_type {
  // A linear scan comparing names exactly, including case.
  auto it = std::find_if(table.begin(), table.end(), [&](const auto* key) { return key->name == name; });
  return it == table.end() ? nullptr : *it;
}

}  // namespace

// Names built at run time, such as "Bus3Status", are not in the table and give nullptr.
const IntKey* findIntKey(std::string_view name) { return findIn(kIntKeys, name); }
const FloatKey* findFloatKey(std::string_view name) { return findIn(kFloatKeys, name); }

}  // namespace busline
