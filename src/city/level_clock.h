#pragma once
// How the level's remaining time is written: "1 : 05" for 65.9 s, "10 : 00"
// for 600 s. Whole seconds, the fraction dropped toward zero; minutes unpadded.

#include <string>

namespace busline {

std::string ToMinuteSeconds(float seconds);

}  // namespace busline
