#pragma once
// The banner that tells the player their progress cannot be saved (a full
// disk, a read-only save). It shows over whatever screen is up while the
// store's saving fails and goes once a save gets through again.

#include <memory>

namespace busline {

class Subsystem;

inline constexpr const char* kSaveNoticeTemplate = "ui/save_notice";
inline constexpr const char* kSaveNoticeName = "SaveNotice";

std::unique_ptr<Subsystem> makeSaveNotice();

}  // namespace busline
