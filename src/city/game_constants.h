#pragma once
// GameConstants: values shared across scenes. The environment number is
// written by the environment choice of mode selection; the level run reads
// none of them.

#include "state/statics.h"

namespace busline {

class GameConstants : public GameConstantsStatics {};

}  // namespace busline
