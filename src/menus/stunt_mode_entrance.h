#pragma once
// StuntModeEntrance: the ways into the stunt mode from the city menus (the
// main menu's stunts button, the mode selection's Stunts card). OpenStuntGarage
// plays the button click and opens the stunt garage "LEVEL" at once. The
// stunt promotion of the ad service leads there too (installMenus).

#include <string_view>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class StuntModeEntrance : public Component {
 public:
  static void describe(ClassBuilder<StuntModeEntrance>& c);

  static constexpr std::string_view kStuntGarageScene = "LEVEL";
  static constexpr std::string_view kPromotionLink = "stunts";

  void OpenStuntGarage();
};

}  // namespace busline
