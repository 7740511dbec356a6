#!/usr/bin/env python3
"""Writes the episode levels Level3 (the traffic fine) and Level4 (the hotel's valet),
which are played in the small 3 x 3 city (assets/scenes/level3.json, level4.json),
and the templates only that city uses: its road pieces, its signal posts and its
18 m bus bay. Everything else they place (buildings, buses, the HUD, the level's
systems) is a template of make_city.py, so run that one first after changing those.

The generator is cut by concern: small_city_common (dimensions), small_city_props
(road pieces), small_city_layout (the streets and blocks), small_city_routes (a
level's route), small_city_lanes (the lanes and signals the traffic drives by) and
small_city_levels (the two scenes).

Run it from anywhere; with --check it writes nothing and fails when a written file
differs from what it makes (a hand edit, or a change not regenerated):
    python3 assets/prefabs/city/make_small_city.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import small_city_common  # noqa: E402
from small_city_common import BAY_LENGTH, template  # noqa: E402
from small_city_lanes import signal_head  # noqa: E402
from small_city_levels import level3, level4  # noqa: E402
from small_city_props import bus_bay, road_crossing, road_end, road_straight  # noqa: E402


def write_templates():
    template("road_straight", road_straight(), "40 m of city street along z: asphalt with markings, pavements, kerbs.")
    template("road_crossing", road_crossing(), "The square where two streets cross, with zebra crossings.")
    template("road_end", road_end(), "A dead end with a barrier.")
    template("signal_head", signal_head(), "A traffic signal post; the traffic shows one of its lamps Red, Amber, Green.")
    template("small_bus_bay", bus_bay(BAY_LENGTH), "The lay-by and shelter of a stop in the small city.")


def main(check_only):
    small_city_common.checking = check_only
    write_templates()
    level3()
    level4()
    if small_city_common.stale:
        print("out of date (run assets/prefabs/city/make_small_city.py): " + ", ".join(small_city_common.stale),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv[1:]))
