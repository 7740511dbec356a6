/*
 * Turns a passenger's arrival into a count that the waiting stop polls in its update, with one
 * trigger class for each static counter.
 */
#include "city/passenger_end_positions.h"

#include "city/final_position_script.h"
#include "city/parking_position_script.h"
#include "platform/object.h"
#include "platform/physics/collider.h"

namespace busline {

namespace {

// Hides the figure once it is in; true for a passenger.
bool takeArrivingPassenger(Collider& other) {
  GameObject& arriving = other.gameObject();
  // Anything else that enters the zone, such as the bus tagged "Player", is neither hidden nor
  // counted.
  if (!arriving.compareTag("passengers")) return false;
  arriving.setActive(false);
  return true;
}

}  // namespace

void PassengerEndPosition::onTriggerEnter(Collider& other) {
  if (takeArrivingPassenger(other)) ++ParkingPositionScript::PassengerCount;
}

void PassengerEndPositionFinalPosition::onTriggerEnter(Collider& other) {
  if (takeArrivingPassenger(other)) ++FinalPositionScript::PassengerCount;
}

}  // namespace busline
