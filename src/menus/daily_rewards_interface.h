#pragma once
// DailyRewardsInterface: the calendar panel's claim handler. The calendar
// (DailyRewardsCalendar) sends OnClaimPrize with the claimed day; the handler
// shows the reward pop-up with the day's picture and grants the reward by its
// name: a bus ("Bus2Status" to "Bus6Status" = 1) or cash added to "UserCash".
// A name it does not know grants nothing; the pop-up still names it.
//
// The pop-up calls a bus by the name the garage gives it (busNames, bus 1
// first); the reward's own name only picks which bus it is.
//
// Scene fields: panelReward (the pop-up), imageReward (its picture),
// textReward (its message), calendar (the records' owner), busNames.

#include <string>
#include <vector>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class DailyRewardsCalendar;
class Image;
class Text;

class DailyRewardsInterface : public Component {
 public:
  static void describe(ClassBuilder<DailyRewardsInterface>& c);

  Ref<GameObject> panelReward;
  Ref<Image> imageReward;
  Ref<Text> textReward;
  Ref<DailyRewardsCalendar> calendar;
  std::vector<std::string> busNames;

  void OnClaimPrize(int day);
};

// What the reward named `unit` grants, and the pop-up's message for it.
struct CalendarGrant {
  int bus = 0;   // bus number made owned, 0 for none
  int cash = 0;  // added to the balance
  std::string message;
};
// A bus is called by its garage name when `busNames` has one for it.
CalendarGrant calendarGrantFor(const std::string& unit, const std::vector<std::string>& busNames = {});

}  // namespace busline
