"""The dimensions of the small city (3 x 3 streets, 62 m apart) that the episode levels
Level3 and Level4 are built in; the JSON helpers and colours are the city generator's
own (city_common), so the two cities' pieces are written alike.

Axes: x right, y up, z forward; metres. The street grid has crossings every
BLOCK metres; traffic keeps right, so a bus heading +z drives at x = road + LANE.
"""

import os

from city_common import (ASPHALT, BAY_OFFSET, BAY_WIDTH, HERE, KERB_COLOUR, LANE, PAVEMENT, route_signs,  # noqa: F401
                         PAVEMENT_COLOUR, PAVEMENT_TOP, ROAD_HALF, SCENES, STREET_HALF, box_collider,
                         heading_of, mesh, obj, r, template_text, vec)

BLOCK = 62.0          # crossing to crossing
STRAIGHT = BLOCK - 2 * STREET_HALF   # 40: road between two crossing squares
BAY_LENGTH = 18.0
GRID = [0.0, BLOCK, 2 * BLOCK]        # street lines, along both axes
CITY_MIN, CITY_MAX = -BLOCK, 3 * BLOCK
BLOCK_CENTRES = [GRID[0] - BLOCK / 2] + [(a + b) / 2 for a, b in zip(GRID, GRID[1:])] + [GRID[-1] + BLOCK / 2]
CAR_PARK_BLOCK = (BLOCK_CENTRES[1], BLOCK_CENTRES[2])
KERB_PARKING = ROAD_HALF - 1.1   # a parked car's centre from the road centre

GENERATOR = "assets/prefabs/city/make_small_city.py"


# With `checking` set, the writers only compare: each file that differs from what the
# generator makes is listed in `stale` instead of written.
checking = False
stale = []


def write_text(path, text):
    if checking:
        if not os.path.exists(path) or open(path).read() != text:
            stale.append(os.path.relpath(path, os.path.join(HERE, "..", "..", "..")))
        return
    with open(path, "w") as f:
        f.write(text)


def template(name, data, comment):
    write_text(os.path.join(HERE, name + ".json"), template_text(data, comment, GENERATOR))
