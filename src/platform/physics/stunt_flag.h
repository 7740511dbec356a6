#pragma once
// The stunt finish flag. Set when the stunt finish sequence begins; while it
// is set the vehicle input steers fully left with the handbrake on. The stunt
// finish owns this flag and resets it when its level starts.

namespace busline {

class StuntFinalPosition {
 public:
  static inline bool isOver = false;
};

}  // namespace busline
