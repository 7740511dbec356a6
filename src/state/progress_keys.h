#pragma once
// The progress store's schema: every key the game reads or writes, with its
// type and the default its readers assume. Scenes hand their choices to the
// next scene through these keys, and the player's cash and unlocks live here.
//
// Read a key with its default:   keys::UserCash.read(store)
// Write it:                      keys::UserCash.write(store, 500)
// Readers that assume another default say so at the call (keys::CurrentLevel.read(store, 0)).

#include <string>
#include <string_view>

#include "platform/audio/volume_keys.h"
#include "platform/render/graphics_quality.h"

namespace busline {

class Store;

struct IntKey {
  std::string_view name;
  int fallback = 0;

  int read(const Store& store) const;
  int read(const Store& store, int otherFallback) const;
  void write(Store& store, int value) const;
};

struct FloatKey {
  std::string_view name;
  float fallback = 0.0f;

  float read(const Store& store) const;
  void write(Store& store, float value) const;
};

struct StringKey {
  std::string_view name;

  std::string read(const Store& store) const;  // empty when unset
  void write(Store& store, std::string_view value) const;
};

namespace keys {

// --- city career and economy --------------------------------------------------
inline constexpr IntKey UserCash{"UserCash", 0};
// Level being played, 1 to 30 (31 after Next on level 30). Read with 0 in the
// bus garage and in analytics suffixes.
inline constexpr IntKey CurrentLevel{"CurrentLevel", 1};
// Highest open city level, 1 to 31 (31: all 30 completed).
inline constexpr IntKey totalLevels{"totalLevels", 1};
// Chosen bus 1 to 10; bus n is child n - 1 of "Cars".
inline constexpr IntKey SelectedBus{"SelectedBus", 1};
// 2 = career levels, 1 = free drive, 0 = never chosen.
inline constexpr IntKey SelectedMode{"SelectedMode", 0};

// --- controls and menus ----------------------------------------------------------
// Steering scheme: 1 = two buttons, 2 = wheel, 0 = never chosen. Read with 0 at
// level start and in the pause dialog, with kControlsWhenReshown when the
// driving controls are shown again.
inline constexpr IntKey Controls{"Controls", 0};
inline constexpr int kControlsWhenReshown = 2;
// Driving camera: 0 = follow, 1 = driver's seat, 2 = high view.
inline constexpr IntKey CameraView{"CameraView", 0};
inline constexpr IntKey GDPRConsentAd{"GDPRConsentAd", 0};
inline constexpr IntKey FPCheck{"FPCheck", 0};
inline constexpr IntKey ShowRateDialog{"ShowRateDialog", 1};
inline constexpr IntKey AlreadyRated{"AlreadyRated", 0};

// --- settings ------------------------------------------------------------------------
// Graphics quality: 0 low, 1 medium, 2 high (multisampling, shadow detail, draw
// distance); the renderer follows it at once. -1 (unset) until the settings panel
// or the first measured frame rate writes it; meanwhile the renderer picks low on a
// software renderer and medium elsewhere (platform/render/graphics_quality.h).
inline constexpr IntKey GraphicsQuality{render::kGraphicsQualityKey, -1};
// Music and sound volume, 0..1, under the global volume (which a pause sets to
// 0); the audio system follows them at once (platform/audio/audio.h).
inline constexpr FloatKey MusicVolume{audio::kMusicVolumeKey, 1.0f};
inline constexpr FloatKey SoundVolume{audio::kSoundVolumeKey, 1.0f};

// --- daily reward ------------------------------------------------------------------
inline constexpr IntKey FirstDay{"FirstDay", 0};
// Decimal text of a 64-bit tick count (100 ns since 0001-01-01, local clock).
inline constexpr StringKey LastRewarded{"LastRewarded"};
inline constexpr IntKey Day{"Day", 0};
inline constexpr IntKey Score_Coins{"Score_Coins", 0};
// The calendar panel's own state: days claimed in the current run (0 to its
// day count) and the tick count of its last claim ("" before the first).
inline constexpr IntKey CalendarDay{"CalendarDay", 0};
inline constexpr StringKey CalendarLastClaim{"CalendarLastClaim"};

// --- achievements and leaderboard ---------------------------------------------------
// Cash earned by completed city levels over all time: the leaderboard score.
// Spending does not lower it.
inline constexpr IntKey CareerCashEarned{"CareerCashEarned", 0};
// Stunt courses finished, every finish counted.
inline constexpr IntKey StuntCoursesCompleted{"StuntCoursesCompleted", 0};

// --- stunt mode ----------------------------------------------------------------------
inline constexpr IntKey MyMode{"MyMode", 0};  // 0 sunny, 1 rainy, 2 snow
inline constexpr IntKey Locksunny{"Locksunny", 0};
inline constexpr IntKey Lockrainy{"Lockrainy", 0};
inline constexpr IntKey Locksnow{"Locksnow", 0};
inline constexpr IntKey SunnyLocks{"SunnyLocks", 0};
inline constexpr IntKey Current_StuntRamp{"Current_StuntRamp", 0};
inline constexpr IntKey Current_StuntRampRainy{"Current_StuntRampRainy", 0};
inline constexpr IntKey Current_StuntRampSnow{"Current_StuntRampSnow", 0};
inline constexpr IntKey TotalEarnig{"TotalEarnig", 0};
inline constexpr IntKey Bus{"Bus", 0};              // diagnostic log lines only
inline constexpr IntKey GunSelect{"GunSelect", 0};  // diagnostic log lines only
inline constexpr IntKey Bike{"Bike", 0};            // written, never read
inline constexpr IntKey Select_Car{"Select_Car", 0};  // written, never read

// --- driving telemetry ------------------------------------------------------------------
// Signed forward speed of the driven vehicle, m/s, negative when reversing.
inline constexpr FloatKey BusSpeed{"BusSpeed", 0.0f};
inline constexpr FloatKey JoyStickValX{"JoyStickValX", 0.0f};
inline constexpr FloatKey JoyStickValY{"JoyStickValY", 0.0f};

}  // namespace keys

// --- keys built at run time ----------------------------------------------------------------
inline constexpr int kCityBusCount = 10;
inline constexpr int kCityLevelCount = 30;
inline constexpr int kStuntVehicleCount = 14;

// "Bus3Status": 1 = city bus n (1 to 10) owned, default 0.
std::string busStatusKey(int bus);
// "Bus3": 1 = stunt vehicle i (1 to 14) owned, default 0. Unrelated to the city keys.
std::string stuntVehicleKey(int vehicle);

// Bus 1 is always owned whatever its key holds.
bool isCityBusOwned(const Store& store, int bus);

// The key of that name in the table above, or nullptr (tests and scenario
// checks read its default).
const IntKey* findIntKey(std::string_view name);
const FloatKey* findFloatKey(std::string_view name);

}  // namespace busline
