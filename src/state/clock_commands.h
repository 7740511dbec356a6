#pragma once
// The scenario command that moves the engine's clock, so days can pass in a
// headless run:
//   clock set 2026-12-25T08:00:00     the clock reads that local time, then runs on
//   clock advance 86400               the clock moves 86400 s on (negative: back)

namespace busline {

void addClockCommands();

}  // namespace busline
