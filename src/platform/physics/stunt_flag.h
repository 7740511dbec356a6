#pragma once
// The stunt finish flag. Set when the stunt finish sequence begins; while it
// is set the vehicle input steers fully left with the handbrake on. The stunt
// finish (StuntFinalPosition) owns it as its static `isOver`, through
// StuntFinalPositionStatics in state/statics.h, and resets it when its level
// starts; this is the one place it is stored.

namespace busline {

struct StuntFinishFlag {
  static inline bool isOver = false;
};

}  // namespace busline
