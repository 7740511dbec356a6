/*
 * Passes the close button's click to the running engine's game service, and does nothing when
 * there is no such service.
 */
#include "platform/achievements/service_screen.h"

#include "platform/achievements/achievement_service.h"
#include "platform/registry.h"

namespace busline {

void ServiceScreen::describe(ClassBuilder<ServiceScreen>& c) {
  c.method("CloseButtonClicked", &ServiceScreen::CloseButtonClicked);
}

void ServiceScreen::CloseButtonClicked() {
  if (auto* service = currentGameService()) service->closeScreen();
}

}  // namespace busline
