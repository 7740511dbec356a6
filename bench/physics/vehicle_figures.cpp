// Drives every vehicle template through the trials and prints its figures,
// one `NAME VALUE` line each, then the worst of the buses against the goals:
// 0-50 km/h in 8 to 12 s, top speed 70 to 100 km/h, stopped from 50 km/h
// within about 25 m, upright in a full-lock turn at 40 km/h, no creep at rest.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_mode.h"
#include "vehicle_trials.h"

#include "platform/log.h"
#include "vehicle_modules.h"

using busline::trials::VehicleFigures;

namespace {

// The id is the part of the name after its first slash, so "vehicles/bus01" prints as
// "vehicle-bus01-..."; a name with no slash is kept whole, since npos + 1 wraps to 0. A figure
// whose trial never reached its starting speed shows its default, -1 or 0.
void print(const VehicleFigures& f) {
  const std::string id = "vehicle-" + f.name.substr(f.name.find('/') + 1);
  std::printf("%s-mass-kg %.0f\n", id.c_str(), static_cast<double>(f.mass));
  std::printf("%s-wheels %d\n", id.c_str(), f.wheels);
  std::printf("%s-0-50-kmh-s %.2f\n", id.c_str(), static_cast<double>(f.timeTo50));
  std::printf("%s-top-speed-kmh %.1f\n", id.c_str(), static_cast<double>(f.topSpeed));
  std::printf("%s-stop-from-50-kmh-m %.1f\n", id.c_str(), static_cast<double>(f.stopFrom50));
  std::printf("%s-full-lock-40-kmh-roll-deg %.1f\n", id.c_str(), static_cast<double>(f.lockRoll));
  std::printf("%s-full-lock-40-kmh-radius-m %.1f\n", id.c_str(), static_cast<double>(f.lockRadius));
  std::printf("%s-full-lock-40-kmh-held-kmh %.1f\n", id.c_str(), static_cast<double>(f.lockSpeed));
  std::printf("%s-full-lock-40-kmh-upright %d\n", id.c_str(), f.lockUpright ? 1 : 0);
  std::printf("%s-full-lock-8-kmh-radius-m %.2f\n", id.c_str(), static_cast<double>(f.crawlRadius));
  std::printf("%s-quarter-turn-30-kmh-side-m %.2f\n", id.c_str(), static_cast<double>(f.townSideStep));
  // Creep is kept in metres and printed in millimetres: 0.0123 m comes out as 12.3.
  std::printf("%s-creep-10-s-mm %.1f\n", id.c_str(), static_cast<double>(f.creep * 1000.0f));
}

}  // namespace

int main() {
  busline::setupLog(busline::LogOptions{spdlog::level::warn, std::nullopt});
  busline::trials::TrialOptions options;
  // Each trial calls this hook as soon as its engine exists, so it must be set before the first
  // runTrials; calling an empty std::function throws. topSpeed stays at its default of true, so
  // the long run is part of each vehicle's trials.
  options.install = busline::trials::installVehicleModules;
  std::vector<VehicleFigures> buses;
  std::vector<VehicleFigures> stunts;
  char name[32];
  // The quick mode drives the shortest and the longest bus and one stunt vehicle.
  const bool quick = busline::bench::quickMode();
  // A stride of 9 visits only 1 and 10; the full run visits all ten.
  for (int i = 1; i <= 10; i += quick ? 9 : 1) {
    // The two-digit padding is part of the template name: 1 gives "vehicles/bus01". The longest
    // name made here, "vehicles/stunt14", takes 17 bytes with its terminator.
    std::snprintf(name, sizeof name, "vehicles/bus%02d", i);
    buses.push_back(busline::trials::runTrials(BUSLINE_ASSET_DIR, name, options));
    print(buses.back());
  }
  for (int i = 1; i <= (quick ? 1 : 14); ++i) {
    std::snprintf(name, sizeof name, "vehicles/stunt%02d", i);
    stunts.push_back(busline::trials::runTrials(BUSLINE_ASSET_DIR, name, options));
    print(stunts.back());
  }
  // Seeds from the first entry, so the list must not be empty; both loops above run at least once,
  // even in the quick mode. The field must return a float, because std::max needs both arguments
  // of one type.
  auto most = [&](const std::vector<VehicleFigures>& list, auto field) {
    float v = field(list.front());
    for (const auto& f : list) v = std::max(v, field(f));
    return static_cast<double>(v);
  };
  auto least = [&](const std::vector<VehicleFigures>& list, auto field) {
    float v = field(list.front());
    for (const auto& f : list) v = std::min(v, field(f));
    return static_cast<double>(v);
  };
  std::printf("buses-0-50-kmh-s-fastest %.2f\n", least(buses, [](const auto& f) { return f.timeTo50; }));
  std::printf("buses-0-50-kmh-s-slowest %.2f\n", most(buses, [](const auto& f) { return f.timeTo50; }));
  std::printf("buses-top-speed-kmh-lowest %.1f\n", least(buses, [](const auto& f) { return f.topSpeed; }));
  std::printf("buses-top-speed-kmh-highest %.1f\n", most(buses, [](const auto& f) { return f.topSpeed; }));
  std::printf("buses-stop-from-50-kmh-m-longest %.1f\n", most(buses, [](const auto& f) { return f.stopFrom50; }));
  std::printf("buses-full-lock-40-kmh-roll-deg-most %.1f\n", most(buses, [](const auto& f) { return f.lockRoll; }));
  // The flag is folded as 1 or 0, so the least value is 1 only if every bus stayed upright; a
  // single 0 brings the whole figure to 0.
  std::printf("buses-full-lock-40-kmh-all-upright %d\n",
              least(buses, [](const auto& f) { return f.lockUpright ? 1.0f : 0.0f; }) > 0.5 ? 1 : 0);
  std::printf("buses-creep-10-s-mm-most %.1f\n", most(buses, [](const auto& f) { return f.creep * 1000.0f; }));
  std::printf("stunts-0-50-kmh-s-slowest %.2f\n", most(stunts, [](const auto& f) { return f.timeTo50; }));
  std::printf("stunts-top-speed-kmh-highest %.1f\n", most(stunts, [](const auto& f) { return f.topSpeed; }));
  std::printf("stunts-full-lock-40-kmh-all-upright %d\n",
              least(stunts, [](const auto& f) { return f.lockUpright ? 1.0f : 0.0f; }) > 0.5 ? 1 : 0);
  return 0;
}
