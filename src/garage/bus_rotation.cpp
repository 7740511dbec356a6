/*
 * Adds a yaw scaled by frame time each update: a 0.02 s frame turns the object 0.6 degrees.
 */
#include "garage/bus_rotation.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"

namespace busline {

void BusRotation::describe(ClassBuilder<BusRotation>& /*c*/) {}

void BusRotation::update() { gameObject().rotate({0.0f, kDegreesPerSecond * time().deltaTime(), 0.0f}); }

}  // namespace busline
