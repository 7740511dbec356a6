// The stunt garage's carousel: arrow steps, the direct pick, and the display
// copy, stats card and price of the vehicle on show.
#include <string>

#include "garage/my_car_selection.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

namespace {

void setInteractable(const Ref<Button>& button, bool interactable) {
  if (Button* b = button.get()) b->interactable = interactable;
}

}  // namespace

void MyCarSelection::NextVehicle() { stepCarousel(+1); }

void MyCarSelection::PreviousVehicle() { stepCarousel(-1); }

void MyCarSelection::stepCarousel(int step) {
  const int last = static_cast<int>(GunList.size()) - 1;
  // Switched off here and on again at the end, which is what restarts the effect.
  setShown(partic, false);
  vehicleindex_ += step;
  activeObjectIdx = vehicleindex_;
  Update_Check = true;
  // A step away from one end makes the arrow back usable again: from vehicle 0, Next enables the
  // left arrow.
  setInteractable(step > 0 ? leftButton : rightButton, true);
  if (step > 0 && vehicleindex_ >= last) {
    // Both positions are pulled back together. With fourteen templates last is 13, so a step from
    // 13 to 14 ends at 13 again.
    vehicleindex_ = activeObjectIdx = last;
    setInteractable(rightButton, false);
  } else if (step < 0 && vehicleindex_ <= 0) {
    vehicleindex_ = activeObjectIdx = 0;
    setInteractable(leftButton, false);
  }
  gameLog("Current active obj{}", activeObjectIdx);
  showVehicle(activeObjectIdx);
  Update_Check = true;
  setShown(partic, true);
}

// The arrows keep their own position, so the next arrow step goes on from there.
void MyCarSelection::SelectGun(int id) {
  if (AudioSource* source = MySource.get()) source->play();
  // Leaves vehicleindex_ alone: with the arrows at 2, picking 7 and then pressing Next shows 3.
  activeObjectIdx = id;
  showVehicle(id);
  Update_Check = true;
}

void MyCarSelection::showVehicle(int index) {
  showDisplayCopy(index);
  showStatsCard(index);
  if (Text* price = GunPrice.get()) price->text = "$" + std::to_string(priceOf(index));
  // Written for every vehicle browsed, locked ones included; the confirmed choice goes to
  // Select_Car in Play.
  keys::Bike.write(store(), index);
}

void MyCarSelection::showDisplayCopy(int index) {
  if (GameObject* shown = ActiveCar.get()) engine().destroy(shown);
  // Cleared before the checks below, so an index without a template leaves no vehicle on show
  // instead of a reference to the destroyed copy.
  ActiveCar = Ref<GameObject>();
  if (index < 0 || index >= static_cast<int>(GunList.size())) return;
  const GameObject* original = GunList[static_cast<size_t>(index)].get();
  if (!original) return;
  GameObject* copy = scene().instantiate(*original);
  if (const GameObject* place = CarPosition.get()) {
    copy->setPosition(place->position());
    copy->setRotation(place->rotation());
  }
  // Makes the copy visible even if its template is kept inactive.
  copy->setActive(true);
  ActiveCar = copy;
}

void MyCarSelection::showStatsCard(int index) {
  // Hiding all cards first means the previous index need not be known, and an index without a card
  // shows none.
  for (const auto& card : Specifications) setShown(card, false);
  if (index >= 0 && index < static_cast<int>(Specifications.size())) {
    setShown(Specifications[static_cast<size_t>(index)], true);
  }
}

}  // namespace busline
