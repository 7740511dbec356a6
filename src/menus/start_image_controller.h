#pragma once
// StartImagecontroller: the start-up screen, the build's first scene. On the
// first run it waits on the consent panel for Agree; once the player has
// agreed it shows the maker's logo, then the game's title picture, and opens
// the splash (the build's second scene).
//
// Picture sequence, in game time: the picture appears ("fadeout" of its
// animator), 3 s later it fades away ("fadein"), 6 s after that the title
// picture replaces it and appears, 7 s after that it fades away and the
// splash starts loading. A tap or a key while the pictures run skips them:
// the splash starts loading at once (with no input they run their course).

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class StartImagecontroller : public Component {
 public:
  static void describe(ClassBuilder<StartImagecontroller>& c);

  Ref<GameObject> startimage;  // full-screen picture with an Image and an Animator
  Ref<GameObject> AddLoder;    // optional loading indicator shown with the picture
  Ref<GameObject> PrivacyObj;  // the consent panel
  Ref<GameObject> NativeBan;   // a banner panel
  std::string GameImg;         // the title picture's name

  // Runs of the start-up screen since the game was launched.
  static inline int firstcount = 0;

  // Delays of the picture sequence, seconds of game time.
  static constexpr float kLogoShownSeconds = 3.0f;
  static constexpr float kGapBeforeTitleSeconds = 6.0f;
  static constexpr float kTitleShownSeconds = 7.0f;

  void awake() override;
  void start() override;
  void update() override;

  void On_AgreeButton();
  void On_PrivacyButton();
  void On_NativeBanRun();

  void companyimagefadein();
  void load_gameimage();
  void gameimagefadein();

 private:
  void runPictureSequence();
  void setPictureTrigger(const char* trigger);
  bool playerAskedToSkip() const;
  void openSplash();

  // Frames from which a tap or key skips the pictures (none while 0): from the frame after
  // the sequence starts, so the press of Agree that started it skips nothing.
  std::uint64_t skipFromFrame_ = 0;
};

}  // namespace busline
