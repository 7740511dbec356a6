#pragma once
// The shared fields that outlive a scene load, one holder per owning class.
// Each owner derives from its holder, so the fields read as its own static
// members (GameplayScript::isGameStarted, BusSelectionScriptNew::instance):
//
//   class GameplayScript : public Component, public GameplayScriptStatics<GameplayScript> {...};
//
// Each owner resets its own fields where its comment says; nothing else does.
// Live-instance refs read as empty once their object is destroyed (a scene
// load), instead of dangling.

#include "platform/physics/stunt_flag.h"
#include "platform/ref.h"

namespace busline {

class GameObject;

// The level controller.
template <class Owner>
struct GameplayScriptStatics {
  static inline Ref<Owner> instance;          // set when the controller is created; never cleared
  static inline bool isGameStarted = false;   // true at the end of the countdown or a free-drive OK
  static inline bool isGameComplete = false;  // true on level complete and on level fail
  // At the controller's start.
  static void resetForLevelStart() {
    isGameStarted = false;
    isGameComplete = false;
  }
};

// The pause dialog.
struct PauseMenuScriptStatics {
  static inline bool isGamePaused = false;  // false at the dialog's start and on resume, restart, home
};

// Passengers who reached a bus stop's end point; 0 when the stop starts.
struct ParkingPositionScriptStatics {
  static inline int PassengerCount = 0;
};

// Passengers who reached the final stop's end point; 0 when the final stop starts.
struct FinalPositionScriptStatics {
  static inline int PassengerCount = 0;
};

// The traffic car whose stop zone the bus entered last; never cleared.
struct TrafficStopStatics {
  static inline Ref<GameObject> TrafficCar;
};

// The music manager; set when it starts, never cleared.
template <class Owner>
struct SoundManagerStatics {
  static inline Ref<Owner> inst;
};

// The bus garage; set when it is created, never cleared. The rewarded video's
// completion reaches it through the hook it gives the advertising service.
template <class Owner>
struct BusSelectionScriptNewStatics {
  static inline Ref<Owner> instance;
};

// The stunt garage.
template <class Owner>
struct MyCarSelectionStatics {
  static inline Ref<Owner> ins_Gun;        // set when the garage starts, never cleared
  static inline int activeObjectIdx = 0;   // 0 when the garage is created
};

// The stunt finish; false when it starts, true when its finish sequence starts.
// The same flag the vehicle input reads.
using StuntFinalPositionStatics = StuntFinishFlag;

// The city environment chosen in mode selection; 1 before any choice.
struct GameConstantsStatics {
  static inline int enviormentNo = 1;
};

}  // namespace busline
