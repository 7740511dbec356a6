#pragma once
// PavementWalker: a passer-by on a pavement. It strolls `length` metres along
// its own forward (+z) from where the scene put it, turns round, strolls back
// and turns again, at `speed` m/s, for as long as the level runs; `phase`
// (0..1) is how far through that round it starts, so passers-by on one street
// are not in step. Its animator's float "speed" follows its pace, so the walk
// cycle plays while it walks and it stands while it turns. It never leaves the
// strip the generator laid on the pavement, so it needs no collider.
//
// Out of every camera's view (ViewRange) it only keeps its clock, gives its
// animator its pace when that changes (at the turns), and looks again when
// the view changes; seen again, it is put where its clock says: its path and
// timing are the same seen or not. Its strip is worked out in its parent's
// space once, at start: the pavement does not move.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class Animator;
class Time;
class ViewRange;

class PavementWalker : public Component {
 public:
  static void describe(ClassBuilder<PavementWalker>& c);
  static constexpr float kTurnSeconds = 0.8f;

  float length = 20.0f;  // metres
  float speed = 1.3f;    // m/s
  float phase = 0.0f;    // 0..1 of a round

  void start() override;
  void update() override;
  void onEnable() override;

  // Where along the strip (0..length) and which way (+1 out, -1 back) it is at
  // `seconds` into its round, and whether it is turning there.
  struct Place {
    float along = 0.0f;
    float facing = 1.0f;
    bool turning = false;
  };
  Place placeAt(float seconds) const;
  float roundSeconds() const;
  // Seconds from `seconds` into its round until it starts or stops turning.
  float untilChange(float seconds) const;
  // The strip: where it begins and the way out along it (on the ground).
  Vec3 origin() const { return origin_; }
  Vec3 outward() const { return forward_; }

 private:
  void show(const Place& place);
  void placeStrip();
  void pace(const Place& place);
  bool seen() const;
  void lookAway();

  Ref<Animator> animator_;
  int speedSlot_ = -1;
  bool paced_ = false;
  bool turningPaced_ = false;
  bool inView_ = true;
  unsigned lookedAt_ = 0;  // the view's generation when it last looked
  float nextLook_ = 0.0f;  // clock seconds
  const ViewRange* view_ = nullptr;
  const Time* time_ = nullptr;  // the engine's: a far walker touches nothing but itself
  Vec3 stripCentre_{0.0f};
  float stripRadius_ = 0.0f;
  // The strip in the parent's space, and the turn it walks out and back with.
  Vec3 localOrigin_{0.0f};
  Vec3 localStep_{0.0f, 0.0f, 1.0f};  // a metre out along the strip
  Quat localOut_{1.0f, 0.0f, 0.0f, 0.0f};
  Quat localBack_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 origin_{0.0f};
  Vec3 forward_{0.0f, 0.0f, 1.0f};
  float yaw_ = 0.0f;
  float clock_ = 0.0f;
};

}  // namespace busline
