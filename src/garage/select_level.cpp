/*
 * Runs the course lists of the three stunt environments, from marking what is open to loading the
 * chosen course. On start the stored progress removes locks and highlights a course, and the
 * stored last choice scrolls each list. Select_levels then keeps the player's pick in
 * Selectlevels, Next_Scene saves it and schedules Scneechange, and that loads the scene or undoes
 * the loading display. Which list is meant comes from MyMode, which MyCarSelection::SelectMode
 * stores before it shows one. The garage's panels are reached through ins_Gun and skipped when it
 * is unset.
 */
#include "garage/select_level.h"

#include <array>

#include "garage/my_car_selection.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/store.h"
#include "platform/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/scroll_view.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"
#include "state/stunt_environments.h"

#include <spdlog/spdlog.h>

namespace busline {

namespace {

// These two positions are a contract with the scene: each course button has its highlight as first
// child and its lock as second. Reordering the children would switch the wrong image.
constexpr int kHighlightChild = 0;
constexpr int kLockChild = 1;

// Pages of the lists: from this last choice on, the content's x. Four courses a
// page, two on the last.
struct ScrollPage {
  // Counted from 0, like the course buttons.
  int firstChoice;
  float x;
};
// Must stay in ascending order, because scrollXFor keeps the last entry that matches. Choices 0 to
// 3 have no entry: they lie on the first page, where the list is left as it stands.
constexpr std::array<ScrollPage, 7> kScrollPages{{{4, -1467.0f},
                                                  {8, -2947.0f},
                                                  {12, -4448.0f},
                                                  {16, -5961.0f},
                                                  {20, -7464.0f},
                                                  {24, -8986.0f},
                                                  {28, -9729.0f}}};
// Seven pages of four and one of two make 30 courses, choices 0 to 29.
constexpr int kPastLastPage = 30;

struct EnvironmentKeys {
  // Holds the highest open course, counted from 0.
  IntKey open;
  IntKey lastChoice;
};
// Indexed by environment number, so the order must agree with buttonsOf and with the lists array
// in start.
constexpr std::array<EnvironmentKeys, kStuntEnvironmentCount> kKeys{{
    {keys::Locksunny, keys::Current_StuntRamp},
    {keys::Lockrainy, keys::Current_StuntRampRainy},
    {keys::Locksnow, keys::Current_StuntRampSnow},
}};

// Gives null for an unset button or one with too few children.
GameObject* childOf(const Ref<GameObject>& button, int index) {
  GameObject* b = button.get();
  return b && index < static_cast<int>(b->childCount()) ? b->child(static_cast<size_t>(index)) : nullptr;
}

}  // namespace

void Select_level::describe(ClassBuilder<Select_level>& c) {
  using S = Select_level;
  c.field("Selectlevels", &S::Selectlevels)
      .field("LevelsSunny", &S::LevelsSunny)
      .field("LevelsRainy", &S::LevelsRainy)
      .field("LevelsSnow", &S::LevelsSnow)
      .field("mode2lock", &S::mode2lock)
      .field("mode3lock", &S::mode3lock)
      .field("Scroller", &S::Scroller)
      .field("Scrollerrainy", &S::Scrollerrainy)
      .field("Scrollersnow", &S::Scrollersnow)
      .field("CourseNotice", &S::CourseNotice)
      .method("Select_levels", &S::Select_levels)
      .method("Next_Scene", &S::Next_Scene)
      .method("Scneechange", &S::Scneechange)
      .method("Back", &S::Back)
      .method("HideCourseNotice", &S::HideCourseNotice);
}

void Select_level::start() {
  time().setTimeScale(1.0f);
  Selectlevels = 0;
  const std::array<const Ref<ScrollView>*, kStuntEnvironmentCount> lists{&Scroller, &Scrollerrainy, &Scrollersnow};
  for (int environment = 0; environment < kStuntEnvironmentCount; ++environment) {
    openLevels(*buttonsOf(environment), kKeys[static_cast<size_t>(environment)].open.read(store()));
  }
  for (int environment = 0; environment < kStuntEnvironmentCount; ++environment) {
    // Highlights the highest open course, while the scroll position below follows the last one
    // chosen; the two can lie on different pages.
    focus(*buttonsOf(environment), kKeys[static_cast<size_t>(environment)].open.read(store()));
  }
  for (int environment = 0; environment < kStuntEnvironmentCount; ++environment) {
    scroll(*lists[static_cast<size_t>(environment)], kKeys[static_cast<size_t>(environment)].lastChoice.read(store()));
  }
  // One rule with the garage's environment choice.
  if (isStuntEnvironmentOpen(store(), kRainy)) setShown(mode2lock, false);
  if (isStuntEnvironmentOpen(store(), kSnow)) setShown(mode3lock, false);
}

const std::vector<Ref<GameObject>>* Select_level::buttonsOf(int environment) const {
  switch (environment) {
    case kSunny: return &LevelsSunny;
    case kRainy: return &LevelsRainy;
    case kSnow: return &LevelsSnow;
    // MyMode may hold a number outside the three, since SelectMode stores such values too;
    // Select_levels then stops after noting the pick.
    default: return nullptr;
  }
}

void Select_level::openLevels(const std::vector<Ref<GameObject>>& buttons, int highestOpen) {
  // The bound is inclusive: progress 3 unlocks buttons 0 to 3. Progress beyond the list stops at
  // its last button.
  for (int i = 0; i <= highestOpen && i < static_cast<int>(buttons.size()); ++i) {
    setShown(childOf(buttons[static_cast<size_t>(i)], kLockChild), false);
  }
}

void Select_level::focus(const std::vector<Ref<GameObject>>& buttons, int level) {
  // Progress past the end of the list highlights nothing.
  if (level < 0 || level >= static_cast<int>(buttons.size())) return;
  setShown(childOf(buttons[static_cast<size_t>(level)], kHighlightChild), true);
}

// Choice 13 passes 4, 8 and 12 but not 16, so the result is -4448. Below 4, or from 30 on, there
// is no value and the list is not moved.
std::optional<float> Select_level::scrollXFor(int lastChoice) {
  if (lastChoice >= kPastLastPage) return std::nullopt;
  std::optional<float> x;
  for (const ScrollPage& page : kScrollPages) {
    if (lastChoice >= page.firstChoice) x = page.x;
  }
  return x;
}

void Select_level::scroll(const Ref<ScrollView>& list, int lastChoice) {
  const std::optional<float> x = scrollXFor(lastChoice);
  const ScrollView* view = list.get();
  GameObject* content = view ? view->content.get() : nullptr;
  if (x && content) content->setLocalPosition({*x, kScrollY, 0.0f});
}

void Select_level::Select_levels(int mylevel) {
  Selectlevels = mylevel;
  const std::vector<Ref<GameObject>>* buttons = buttonsOf(keys::MyMode.read(store()));
  if (!buttons) return;
  // Clears every highlight, including the one set by focus at the start, so that one course at
  // most is marked.
  for (const auto& button : *buttons) setShown(childOf(button, kHighlightChild), false);
  if (mylevel >= 0 && mylevel < static_cast<int>(buttons->size())) {
    setShown(childOf((*buttons)[static_cast<size_t>(mylevel)], kHighlightChild), true);
  }
}

void Select_level::Next_Scene() {
  const int environment = keys::MyMode.read(store());
  if (environment >= 0 && environment < kStuntEnvironmentCount) {
    // Saved before the scene changes, so that the next start can scroll to this course.
    kKeys[static_cast<size_t>(environment)].lastChoice.write(store(), Selectlevels);
  }
  if (MyCarSelection* garage = MyCarSelection::ins_Gun.get()) setShown(garage->LoadingPanel, true);
  invoke("Scneechange", kSceneChangeDelaySeconds);
}

void Select_level::Scneechange() {
  // A false result means the scene did not load; the loading panel is still up at that point and
  // has to be taken down.
  if (engine().scenes().load("GamePlay")) return;
  courseCannotLoad();
}

// The player is not left on a loading screen that never ends.
void Select_level::courseCannotLoad() {
  spdlog::warn("stunt course {} of environment {} cannot start: the scene \"GamePlay\" is not on the build list",
               Selectlevels, keys::MyMode.read(store()));
  if (MyCarSelection* garage = MyCarSelection::ins_Gun.get()) {
    // Reverses the loading display: panel hidden, bar stopped and set back to its minimum so that
    // another try begins empty, and the shop shown again.
    setShown(garage->LoadingPanel, false);
    garage->loadcheck = false;
    setShown(garage->Shop, true);
    if (Slider* bar = garage->loadingslider.get()) bar->setValue(bar->minValue);
  }
  setShown(CourseNotice, true);
  // A notice of an earlier try must not cut this one short.
  cancelInvoke("HideCourseNotice");
  invoke("HideCourseNotice", kNoticeSeconds);
}

void Select_level::HideCourseNotice() { setShown(CourseNotice, false); }

void Select_level::Back() {
  MyCarSelection* garage = MyCarSelection::ins_Gun.get();
  if (!garage) return;
  // The notice speaks of this list; it does not stay over the weather choice.
  setShown(CourseNotice, false);
  setShown(garage->ModePanel, true);
  // Hides all the lists, so it does not matter which environment was open.
  for (const auto& panel : garage->LevelSelectionpanel) setShown(panel, false);
}

}  // namespace busline
