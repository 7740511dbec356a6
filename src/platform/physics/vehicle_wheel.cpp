/*
 * Ties scene-file names to the wheel's five fields, whose types pick the conversion each value
 * goes through.
 */
#include "platform/physics/vehicle_wheel.h"

namespace busline {

void VehicleWheel::describe(ClassBuilder<VehicleWheel>& c) {
  c.field("radius", &VehicleWheel::radius)
      .field("steer", &VehicleWheel::steer)
      .field("drive", &VehicleWheel::drive)
      .field("handbrake", &VehicleWheel::handbrake)
      .field("wheelTransform", &VehicleWheel::wheelTransform);
}

}  // namespace busline
