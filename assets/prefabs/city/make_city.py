#!/usr/bin/env python3
"""Writes the city templates of this folder and the city level scenes.

Templates (assets/prefabs/city/): road pieces, buildings, trees, street
lights, parked cars, the bus stop and final stop, checkpoint gates, guide
chevrons, the level's systems (controller, cameras, sounds, input relay), the
group of the ten buses and the HUD canvas with the driving controls and the
dialogs. Levels (assets/scenes/levelN.json) lay a small city out of them and
give their route: checkpoints, stops, the final stop and the waypoints the
scenario autopilot follows.

The generator is cut by concern: city_common (dimensions and JSON helpers),
street_props, route_objectives, level_systems, hud_template (templates),
city_layout (the shared streets and blocks), routes (a level's route) and
levels (the level scenes); traffic_lanes writes the lanes and signals
the traffic drives by.

Run it from anywhere after changing a table:
    python3 assets/prefabs/city/make_city.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from city_common import template  # noqa: E402
from hud_template import hud  # noqa: E402
from level_systems import bus_group, bus_marker, level_systems, main_camera  # noqa: E402
from levels import level1, level2, level3  # noqa: E402
from route_objectives import bus_bay, bus_stop, checkpoint, final_stop, guide_chevron  # noqa: E402
from traffic_cars import police_car, traffic_car  # noqa: E402
from traffic_lanes import signal_head  # noqa: E402
from street_props import (BUILDING_HEIGHTS, building, parked_car, road_crossing, road_end,  # noqa: E402
                          road_straight, street_light, tree)


def write_templates():
    template("road_straight", road_straight(), "40 m of city street along z: asphalt with markings, pavements, kerbs.")
    template("road_crossing", road_crossing(), "The square where two streets cross, with zebra crossings.")
    template("road_end", road_end(), "A dead end with a barrier.")
    for height in BUILDING_HEIGHTS:
        template("building_%d" % height, building(height),
                 "A block of flats 16 x 16 m, %d m high; scenes set its colour." % height)
    template("tree", tree(), "A street tree.")
    template("street_light", street_light(), "A street light whose arm reaches along -x.")
    template("parked_car", parked_car(), "A parked car, 4.3 m along z.")
    template("bus_stop", bus_stop(), "A bus stop: the bay's trigger zone, markings, arrow, passenger, camera, end point.")
    template("bus_bay", bus_bay(), "The lay-by and shelter of a stop, which stay when the stop has ended.")
    template("final_stop", final_stop(), "The final stop of a level: like a bus stop, its passengers appear when the doors open.")
    template("checkpoint", checkpoint(), "A checkpoint gate across the road.")
    template("guide_chevron", guide_chevron(), "One chevron of a guide path, pointing along +z.")
    template("level_systems", level_systems(), "A level's controller, vehicle choice, input relay, sun and sounds.")
    template("main_camera", main_camera(), "The driving camera that follows the bus.")
    template("bus_marker", bus_marker(), "The bus marker and the minimap camera above it.")
    template("bus_group", bus_group(), "\"Cars\": the ten buses, hidden and held until play starts.")
    template("signal_head", signal_head(), "A traffic signal post; the traffic shows one of its lamps Red, Amber, Green.")
    template("traffic_car", traffic_car(), "A traffic car that drives the lanes; the traffic sets its colour.")
    template("police_car", police_car(), "A police car with flashing lights that drives the lanes.")
    template("hud", hud(), "The level's screen canvas: driving controls, time, gauge, countdown, objective and dialogs.")


if __name__ == "__main__":
    write_templates()
    level1()
    level2()
    level3()
