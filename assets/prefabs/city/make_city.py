#!/usr/bin/env python3
"""Writes the city templates of this folder, the shared city and the city level scenes.

Templates (assets/prefabs/city/): buildings, houses, trees, street lights, traffic
lights, the bus stop and final stop, checkpoint gates, guide chevrons, the level's
systems, the group of the ten buses, the HUD canvas, and city_map: the whole city
(streets, junctions, the avenue, the roundabout, the bridge, the districts, the
landmarks and the bays of the city's stops). Levels (assets/scenes/levelN.json)
place the city and give their route from the levels table (levels_table.py).

Before it writes anything it checks the lane network of the traffic and every
level's route (route_checks.py), prints each level's length and time, and stops
with the problems when one fails. With --check it writes nothing and also fails
when a written file differs from what the tables make (a hand edit, or a table
changed without running the generator).

The generator is cut by concern: city_common (dimensions and JSON helpers),
streets (the network), street_scenery, street_furniture, city_stops, districts,
city_layout (the shared city), traffic_lanes, street_props, route_objectives,
level_systems, hud_template (templates), routes, route_checks, levels_table and
levels (the level scenes), with fine_episode and hotel_episode (the episodes on foot
that end some levels).

Run it from anywhere after changing a table:
    python3 assets/prefabs/city/make_city.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bridge_foot import turn_routes, turns_text  # noqa: E402
from career_scenarios import scenario_files  # noqa: E402
from city_common import HERE, template_text, tree_text  # noqa: E402
from city_life import check_life  # noqa: E402
from city_layout import CityMap  # noqa: E402
from city_stops import all_bays  # noqa: E402
from hud_template import hud  # noqa: E402
from level_systems import bus_group, bus_marker, level_systems, main_camera  # noqa: E402
from levels import LevelScene  # noqa: E402
from levels_table import LEVELS  # noqa: E402
from route_checks import check_route  # noqa: E402
from route_objectives import bus_bay, bus_stop, checkpoint, final_stop, guide_chevron  # noqa: E402
from street_props import (BUILDING_HEIGHTS, bench, building, container, house, parked_car,  # noqa: E402
                          street_light, traffic_light, tree, warehouse)
from traffic_cars import (police_car, traffic_car, traffic_hatchback, traffic_police, traffic_taxi,  # noqa: E402
                          traffic_van)
from traffic_lanes import LaneNetwork, check_network, lanes_template  # noqa: E402


def templates(city):
    out = [("city_map", city.root, "The whole city every level drives through: streets, districts, landmarks, stops.")]
    for height in BUILDING_HEIGHTS:
        out.append(("building_%d" % height, building(height),
                    "A block of flats 16 x 16 m, %d m high; scenes set its colour." % height))
    out += [
        ("house", house(), "A house with a pitched roof and a hedge; scenes set its colours."),
        ("bench", bench(), "A park bench."),
        ("warehouse", warehouse(), "A harbour warehouse; scenes set its colour."),
        ("container", container(), "A shipping container; scenes set its colour."),
        ("tree", tree(), "A street tree."),
        ("street_light", street_light(), "A street light whose arm reaches along -x."),
        ("traffic_light_green", traffic_light("Green"), "A traffic light showing green until the traffic runs it."),
        ("traffic_light_red", traffic_light("Red"), "A traffic light showing red until the traffic runs it."),
        ("parked_car", parked_car(), "A parked car, 4.3 m along z."),
        ("bus_stop", bus_stop(), "A bus stop: the bay's trigger zone, markings, arrow, passenger, camera, end point."),
        ("bus_bay", bus_bay(), "The lay-by and shelter of a city stop."),
        ("final_stop", final_stop(), "The final stop of a level: like a bus stop, its passengers appear when the doors open."),
        ("checkpoint", checkpoint(), "A checkpoint gate across the road."),
        ("guide_chevron", guide_chevron(), "One chevron of a guide path, pointing along +z."),
        ("level_systems", level_systems(), "A level's controller, vehicle choice, input relay, sun and sounds."),
        ("main_camera", main_camera(), "The driving camera that follows the bus."),
        ("bus_marker", bus_marker(), "The bus's arrow on the minimap."),
        ("bus_group", bus_group(), "\"Cars\": the ten buses, hidden and held until play starts."),
        ("traffic_car", traffic_car(), "A saloon that drives the lanes; the traffic sets its colour."),
        ("traffic_hatchback", traffic_hatchback(), "A hatchback that drives the lanes; the traffic sets its colour."),
        ("traffic_van", traffic_van(), "A white delivery van that drives the lanes."),
        ("traffic_taxi", traffic_taxi(), "A yellow taxi with its roof sign that drives the lanes."),
        ("traffic_police", traffic_police(), "A police car on patrol, its light bar dark, that drives the lanes."),
        ("police_car", police_car(), "A police car with flashing lights that drives the lanes."),
        ("hud", hud(), "The level's screen canvas: driving controls, time, gauge, countdown, objective and dialogs."),
    ]
    return [(os.path.join(HERE, name + ".json"), template_text(data, comment)) for name, data, comment in out]


def main(check_only):
    city = CityMap()
    problems = ["traffic lanes: " + p for p in check_network(LaneNetwork().build().network(), all_bays())]
    problems += ["city life: " + p for p in check_life(city.life, city.standing)]
    files = templates(city)
    network = LaneNetwork().build().network()
    files.append((os.path.join(HERE, "traffic_lanes.json"),
                  template_text(lanes_template(network), "The lane network the traffic drives on; levels set its density.")))
    for name, route in turn_routes():
        problems += ["bridge foot, %s: %s" % (name, p) for p in check_route(route, city.solids, city.parapets)]
    files.append((os.path.join(HERE, "bridge_foot_turns.json"), turns_text()))
    print("level  length m  time s  reward  stops  look")
    scenes = {}
    for number in sorted(LEVELS):
        level = scenes[number] = LevelScene(number, city.solids)
        for p in check_route(level.route, city.solids, city.parapets):
            problems.append("level %d: %s" % (number, p))
        stops = sum(1 for t in level.route.targets if t[0] in ("stop", "final"))
        print("%5d  %8.0f  %6d  %6d  %5d  %s%s" % (number, level.route.length(), level.time, level.reward, stops,
                                                     level.look, ", " + level.episode if level.episode else ""))
        files.append((level.path(), tree_text(level.scene()) + "\n"))
    files += scenario_files(scenes)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    stale = []
    for path, text in files:
        if check_only:
            if not os.path.exists(path) or open(path).read() != text:
                stale.append(os.path.relpath(path, os.path.join(HERE, "..", "..", "..")))
            continue
        with open(path, "w") as f:
            f.write(text)
    if stale:
        print("out of date (run assets/prefabs/city/make_city.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv[1:]))
