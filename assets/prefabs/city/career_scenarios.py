"""Scenario scripts that play the career's levels end to end, written from the
levels table so that they follow the routes as the generator lays them:

  tests/scenarios/city/career/levelNN.scn   one level each, the buses taking turns
                                            (bus 1 plays levels 1, 11 and 21, ...)
  tests/scenarios/city/career_bus10.long.scn  all thirty in a row with bus 10, from the
                                            objective of level 1 to the main menu after 30
                                            (outside the default suite: ctest -C long)

Each plays from the objective dialog's OK through the countdown, every checkpoint
and stop, to the complete dialog, and checks the cash, the unlocked level and that
at least a quarter of the level's time is left. The episode levels end with their
episode: the fine written (no dance), or the bus parked by the valet."""

import math
import os

from city_common import HERE
from levels import guide_name
from levels_table import LEVELS

SCENARIOS = os.path.join(HERE, "..", "..", "..", "tests", "scenarios", "city")


def bus_for(number):
    return (number - 1) % 10 + 1


def fine_steps(bus):
    # Pull up behind the car parked in the bay, stop it, walk to its driver and write the ticket; no dance.
    return ["brake",
            "wait until active Canvas/StopCarButton timeout 3",
            "tap Canvas/StopCarButton",
            "wait until active Driver timeout 2",
            "walk to FinePosition timeout 20",
            "wait until active Canvas/ChallanDialog timeout 2",
            "tap Canvas/ChallanDialog/Panel/OkButton",
            "wait until active Canvas/DanceDialog timeout 2",
            "tap Canvas/DanceDialog/Panel/NoButton"]


def hotel_steps(bus):
    # Park in the hotel's bay, walk round the bus to the valet and hand the key over.
    return ["brake",
            "wait until active Canvas/HotelDialog timeout 3",
            "tap Canvas/HotelDialog/Panel/OkButton",
            "tap Canvas/ExitBusButton",
            "walk to ValetZone timeout 30",
            "wait until active Canvas/ValetDialog timeout 2",
            "tap Canvas/ValetDialog/Panel/OkButton",
            "wait until active Valet timeout 5",
            "walk to Cars/#%d/SitCar timeout 30" % (bus - 1),
            "wait until active Canvas/EnterBusButton timeout 2",
            "tap Canvas/EnterBusButton"]


def valet_steps(bus):
    # The valet has driven the bus into the garage's bay: it holds there.
    return ["brake"]


EPISODE_STEPS = {"fine": fine_steps, "hotel": hotel_steps, "valet": valet_steps}
# Where `drive to` takes the bus for an episode: within 2 m of where it stands behind the car to
# fine, in the hotel's bay and in its garage (the bays' markers).
EPISODE_ZONES = {"hotel": "HotelBay/Marker", "valet": "ValetBay/Marker"}


def play_steps(level, bus, cash_before):
    """The commands that play a loaded level from its objective to its complete dialog."""
    lines = ["wait until active Cars/#%d timeout 3" % (bus - 1),
             "tap Canvas/ObjectiveDialog/Panel/OkButton",
             "wait until inactive Canvas/CountText timeout 10"]
    lines += route_steps(level.route, bus)
    # One passenger at each stop, the final stop too.
    stops = sum(1 for t in level.route.targets if t[0] in ("stop", "final"))
    lines += ["wait until active Canvas/GameCompleteDialog timeout 10",
              "expect text Canvas/GameCompleteDialog/Panel/RewardText \"%d\"" % level.reward,
              "expect text Canvas/GameCompleteDialog/Panel/PassengersText \"%d\"" % stops,
              "expect store UserCash int %d" % (cash_before + level.reward),
              "expect field @GameplayScript.currentTime >= %.1f" % (level.time / 4.0)]
    return lines


def route_steps(route, bus):
    """Every checkpoint and stop of a career route, the doors opened at each stop, and the
    episode that ends it; past each target the guide leads on to the next one only."""
    lines = []
    position = 0
    served = [t for t in route.targets if t[0] in ("stop", "final", "fine", "hotel")]
    door = 0
    for k, target in enumerate(route.targets):
        kind, name, _, _, index = target[:5]
        distance = sum(math.dist(a, b) for a, b in zip(route.points[position:index], route.points[position + 1:index + 1]))
        position = index
        timeout = int(40 + distance / 2.5)
        lines.append("drive to %s timeout %d" % (EPISODE_ZONES.get(kind, name), timeout))
        if kind == "checkpoint":
            lines += ["wait until active GuidePaths/%s timeout 1" % guide_name(k + 1),
                      "expect inactive GuidePaths/%s" % guide_name(k)]
        elif kind == "stop":
            door += 1
            following = served[served.index(target) + 1][1]
            lines += ["wait until active Canvas/DoorOpenButton%d timeout 3" % door,
                      "tap Canvas/DoorOpenButton%d" % door,
                      "wait until active %s timeout 10" % following,
                      "expect active MainCamera",
                      "wait until active GuidePaths/%s timeout 1" % guide_name(k + 1)]
        elif kind in EPISODE_STEPS:
            lines += EPISODE_STEPS[kind](bus)
    return lines


def level_script(number, level):
    bus = bus_for(number)
    cash = 1000 * number
    if level.episode:
        what = "the stops and the %s episode that ends it" % level.episode
    else:
        what = "every checkpoint and stop to the final stop"
    lines = ["# Level %d played end to end with bus %d: %s;" % (number, bus, what),
             "# it pays %d, unlocks level %d and leaves a quarter of the time or more." % (level.reward, number + 1)]
    lines += ["store set CurrentLevel int %d" % number,
              "store set totalLevels int %d" % number,
              "store set UserCash int %d" % cash,
              "store set SelectedBus int %d" % bus,
              "scene Level%d" % number]
    lines += play_steps(level, bus, cash)
    lines.append("expect store totalLevels int %d" % (number + 1))
    return "\n".join(lines) + "\n"


def career_script(levels):
    lines = ["# The whole career with bus 10, the longest: level 1 to 30 in a row through the complete",
             "# dialog's Next button, then the main menu with every level open.",
             "store set SelectedBus int 10",
             "store set CurrentLevel int 1",
             "scene Level1"]
    cash = 0
    for number in sorted(levels):
        level = levels[number]
        lines.append("# Level %d" % number)
        lines += play_steps(level, 10, cash)
        cash += level.reward
        lines.append("expect store totalLevels int %d" % (number + 1))
        lines.append("tap Canvas/GameCompleteDialog/Panel/NextButton")
        lines.append("wait until scene %s timeout 5" % ("Level%d" % (number + 1) if number < 30 else "MainMenu"))
    lines.append("expect store CurrentLevel int 31")
    return "\n".join(lines) + "\n"


def scenario_files(levels):
    """(path, text) of every script; `levels` maps each level number to its LevelScene."""
    folder = os.path.join(SCENARIOS, "career")
    files = []
    for number in sorted(LEVELS):
        files.append((os.path.join(folder, "level%02d.scn" % number), level_script(number, levels[number])))
    files.append((os.path.join(SCENARIOS, "career_bus10.long.scn"), career_script(levels)))
    return files

