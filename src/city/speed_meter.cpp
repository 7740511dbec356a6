/*
 * Converts the stored bus speed into the gauge's number and needle angle on every update.
 */
#include "city/speed_meter.h"

#include <cmath>

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"

namespace busline {

void SpeedMeter::describe(ClassBuilder<SpeedMeter>& c) {
  c.field("busSpeedText", &SpeedMeter::busSpeedText).field("needle", &SpeedMeter::needle);
}

void SpeedMeter::update() {
  // A stored speed of -5 in reverse displays as 15.
  BusSpeed = std::fabs(3.0f * keys::BusSpeed.read(store()));
  // The cast drops the fraction, so 59.9 reads 59.
  if (busSpeedText) busSpeedText->text = std::to_string(static_cast<int>(BusSpeed));
  // At 50 this gives 50 / 100 * -160 * 0.5 = -40 degrees.
  finalAngle = BusSpeed / maxSpeed * maxAngle * 0.5f;
  if (needle) needle->setLocalEulerAngles({0.0f, 0.0f, finalAngle});
}

}  // namespace busline
