#pragma once
// SoundManager: the music of a level. It shows one of its music objects at
// random (each plays its music while shown); the radio button switches to
// another random track, and the next frame draws once more, so the second
// draw is the one that keeps playing. Draws may repeat a track.

#include <vector>

#include "platform/component.h"
#include "state/statics.h"

namespace busline {

template <class T>
class ClassBuilder;

class SoundManager : public Component, public SoundManagerStatics<SoundManager> {
 public:
  static void describe(ClassBuilder<SoundManager>& c);

  int Sounds = 0;
  std::vector<Ref<GameObject>> GameSounds;

  bool settled() const { return Sound_; }

  void Radio();

  void start() override;
  void update() override;

 private:
  void switchTrack();
  void ignoreFlag(bool) {}

  bool Sound_ = false;
};

}  // namespace busline
