#pragma once
// LevelSelectionScript: the city level choice ("LevelSelection"). A lock
// covers every level above "totalLevels"; a level button stores its level in
// "CurrentLevel" and shows the ready panel, whose continue button shows the
// loading overlay and opens the bus garage 2 s later. Back opens the mode
// selection.
//
// The scene holds an object "Locks" whose children 0 to 29 are the locks of
// levels 1 to 30; level button i (0 to 29) passes i.

#include <vector>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Slider;

class LevelSelectionScript : public Component {
 public:
  static void describe(ClassBuilder<LevelSelectionScript>& c);

  Ref<GameObject> loading;     // loading overlay
  Ref<GameObject> ReadyPanel;  // shown after a level button
  Ref<Slider> slider;          // loading slider inside the overlay, 0..100

  static constexpr int kLevelCount = 30;
  static constexpr float kGarageDelaySeconds = 2.0f;

  void start() override;

  void LevelButtonClicked(int level);
  void ReadyPanelFalse();
  void LoadBusSelection();
  void SelectButtonClicked();
  void BackButtonClicked();

  const std::vector<Ref<GameObject>>& locks() const { return locks_; }

 private:
  void findLocks();
  void showLocksAbove(int unlockedLevels);

  std::vector<Ref<GameObject>> locks_;  // lock of level i + 1 at element i
  bool leaving_ = false;                // continue pressed: the garage is on its way
};

}  // namespace busline
