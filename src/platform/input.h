#pragma once
// Input state as the game reads it, built from events only: the window's SDL
// events or those injected by scenario scripts. Keys remember whether they
// went down or up this frame; finger events are queued for the UI module,
// which turns them into pointer events on controls.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace busline {

enum class Key { Escape, Return, Left, Right, Up, Down, W, A, S, D, LeftControl, RightControl, F11, H, C, P, E, Space,
                 Count };

// "escape", "return", "left", ..., "space"; nullopt for a name that is not a game key.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

enum class FingerPhase { Down, Move, Up };

struct FingerEvent {
  int finger = 0;  // 0 is the mouse
  FingerPhase phase = FingerPhase::Down;
  Vec2 point{0.0f};  // in the 1280x720 reference screen, y down from the top
};

class Input {
 public:
  static constexpr Vec2 kReferenceScreen{1280.0f, 720.0f};

  // --- what the game reads ------------------------------------------------
  bool keyHeld(Key key) const { return held_[index(key)]; }
  bool keyWentDown(Key key) const { return wentDown_[index(key)]; }
  bool keyWentUp(Key key) const { return wentUp_[index(key)]; }
  // Escape: the phone's back key.
  bool backKeyWentDown() const { return keyWentDown(Key::Escape); }
  // The UI took this frame's back key press (see platform/ui/back_action.h):
  // later readers this frame see none.
  void takeBackKey() { wentDown_[index(Key::Escape)] = false; }
  // The scene's on-screen controls take the driving keys (platform/ui/key_press.h): a
  // vehicle's input then leaves them to those controls instead of reading them itself.
  bool keysPressControls() const { return keysPressControls_; }
  void setKeysPressControls(bool taken) { keysPressControls_ = taken; }
  // Finger events of this frame, in order.
  const std::vector<FingerEvent>& fingerEvents() const { return fingerEvents_; }

  // --- what feeds it --------------------------------------------------------------
  void pressKey(Key key);
  void releaseKey(Key key);
  void addFingerEvent(FingerEvent event);
  // Called by the engine at the end of each frame.
  void endFrame();

 private:
  static size_t index(Key key) { return static_cast<size_t>(key); }
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);

  bool held_[kKeys] = {};
  bool wentDown_[kKeys] = {};
  bool wentUp_[kKeys] = {};
  bool keysPressControls_ = false;
  std::vector<FingerEvent> fingerEvents_;
  std::vector<FingerEvent> nextFrameEvents_;
};

}  // namespace busline
