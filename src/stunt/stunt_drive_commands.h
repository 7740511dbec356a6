#pragma once
// `drive to EL timeout SECONDS` on a stunt course: when the scene has a
// StuntCourseRoute the autopilot drives the course's line at the speeds it
// asks for (jumps at their speed, the nitro button pressed while it is shown
// and the vehicle is well below the wanted speed) and passes once the
// vehicle is inside EL's trigger zone; it keeps going after respawns at
// checkpoints. Other scenes keep the city's drive command.

namespace busline {

// Wraps the "drive" command already added (the city's); call after it.
void addStuntDriveCommands();

}  // namespace busline
