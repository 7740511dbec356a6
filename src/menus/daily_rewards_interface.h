#pragma once
// DailyRewardsInterface: the calendar panel's claim handler. The calendar
// (DailyRewardsCalendar) sends OnClaimPrize with the claimed day; the handler
// shows the reward pop-up with the day's picture and grants the reward by the
// key of its name in the table of texts (so the words may be any language's):
// a bus ("Bus2Status" to "Bus6Status" = 1) or cash added to "UserCash". A
// reward it does not know grants nothing; the pop-up still names it.
//
// Scene fields: panelReward (the pop-up), imageReward (its picture),
// textReward (its message), calendar (the records' owner).

#include <string>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class DailyRewardsCalendar;
struct RewardRecord;
class Image;
class Text;

class DailyRewardsInterface : public Component {
 public:
  static void describe(ClassBuilder<DailyRewardsInterface>& c);

  Ref<GameObject> panelReward;
  Ref<Image> imageReward;
  Ref<Text> textReward;
  Ref<DailyRewardsCalendar> calendar;

  void OnClaimPrize(int day);
};

// What `reward` grants, and the pop-up's message for it.
struct CalendarGrant {
  int bus = 0;   // bus number made owned, 0 for none
  int cash = 0;  // added to the balance
  std::string messageKey;  // the pop-up's text: "menu.reward_got_a" ("You got a {reward}!") or "menu.reward_got"
  std::string named;       // what fills {reward}: the reward's own name
  std::string message;     // the words shown
};
CalendarGrant calendarGrantFor(const RewardRecord& reward);

}  // namespace busline
