/*
 * Adds a click listener to the button found on the component's own object, and does nothing when
 * that object has no button.
 */
#include "menus/store_link_buttons.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/button.h"
#include "state/advertising.h"

namespace busline {

void RateUS::describe(ClassBuilder<RateUS>& /*c*/) {}

void RateUS::start() {
  button_ = gameObject().getComponent<Button>();
  // The listener captures nothing and fetches the service at each click, so it holds no pointer to
  // this component.
  if (Button* button = button_.get()) button->onClick.addListener([] { Advertising::instance().rateUs(); });
}

void MoreGames::describe(ClassBuilder<MoreGames>& /*c*/) {}

void MoreGames::start() {
  button_ = gameObject().getComponent<Button>();
  if (Button* button = button_.get()) button->onClick.addListener([] { Advertising::instance().moreApps(); });
}

}  // namespace busline
