#pragma once
// The stunt mode's pictures: a car jumping off a ramp in each of the three
// kinds of weather, for the stunt garage's weather cards and course lists.

#include <vector>

#include "menus/art/art_pictures.h"

namespace busline::art {

std::vector<Picture> stuntPictures();

}  // namespace busline::art
