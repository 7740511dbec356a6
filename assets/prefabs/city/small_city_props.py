"""The small city's road pieces (straight, crossing, dead end) and its bus bay; its
buildings, trees, lights and parked cars are the city generator's own templates."""

from small_city_common import *  # noqa: F401,F403
from route_objectives import bus_bay  # noqa: F401
from street_props import BUILDING_HEIGHTS  # noqa: F401


def road_straight():
    """40 m of two-lane road along local z with a pavement and kerb each side."""
    children = [obj("Asphalt", [mesh("box", (2 * ROAD_HALF, 0.02, STRAIGHT), "#ffffff", texture="road",
                                     tiling=2 * ROAD_HALF, castShadows=False)], position=vec(0, 0.01, 0))]
    for side, sign in (("Left", -1), ("Right", 1)):
        x = sign * (ROAD_HALF + PAVEMENT / 2)
        children.append(obj("Pavement" + side, [mesh("box", (PAVEMENT, PAVEMENT_TOP, STRAIGHT), PAVEMENT_COLOUR,
                                                      texture="pavement", tiling=2.0, castShadows=False)],
                            position=vec(x, PAVEMENT_TOP / 2, 0)))
        children.append(obj("Kerb" + side, [mesh("box", (0.3, 0.1, STRAIGHT), KERB_COLOUR, texture="kerb", tiling=1.0,
                                                  castShadows=False)],
                            position=vec(sign * (ROAD_HALF + 0.15), 0.05, 0)))
    return obj("RoadStraight", children=children)


def road_crossing():
    """The 22 m square where two streets cross: asphalt plus, pavement corners, zebra stripes."""
    size = 2 * STREET_HALF
    children = [
        obj("AsphaltNS", [mesh("box", (2 * ROAD_HALF, 0.02, size), ASPHALT, castShadows=False)], position=vec(0, 0.011, 0)),
        obj("AsphaltEW", [mesh("box", (size, 0.021, 2 * ROAD_HALF), ASPHALT, castShadows=False)], position=vec(0, 0.0115, 0)),
    ]
    corner = ROAD_HALF + PAVEMENT / 2
    for i, (sx, sz) in enumerate(((-1, -1), (-1, 1), (1, -1), (1, 1))):
        children.append(obj("Corner%d" % i, [mesh("box", (PAVEMENT, PAVEMENT_TOP, PAVEMENT), PAVEMENT_COLOUR,
                                                  texture="pavement", tiling=2.0, castShadows=False)],
                            position=vec(sx * corner, PAVEMENT_TOP / 2, sz * corner)))
    stripes = []
    for arm, (ax, az) in enumerate(((0, 1), (0, -1), (1, 0), (-1, 0))):
        for k in range(5):
            offset = -4.0 + 2.0 * k
            x = ax * (ROAD_HALF + 1.2) + (offset if az else 0)
            z = az * (ROAD_HALF + 1.2) + (offset if ax else 0)
            size_xz = (1.0, 2.2) if az else (2.2, 1.0)
            stripes.append(obj("Zebra%d_%d" % (arm, k), [mesh("box", (size_xz[0], 0.005, size_xz[1]), "#e8e8e8",
                                                              castShadows=False)], position=vec(x, 0.024, z)))
    children.append(obj("Zebras", children=stripes))
    return obj("RoadCrossing", children=children)


def road_end():
    """A dead end: the asphalt stops at a kerb and a striped barrier."""
    return obj("RoadEnd", children=[
        obj("Kerb", [mesh("box", (2 * STREET_HALF, 0.12, 0.4), KERB_COLOUR, texture="kerb", tiling=1.0)],
            position=vec(0, 0.06, 0)),
        obj("Barrier", [mesh("box", (2 * ROAD_HALF, 0.5, 0.2), "#ffffff", texture="kerb-striped", tiling=2.0),
                        box_collider((2 * ROAD_HALF, 1.2, 0.3), (0, 0.3, 0))], position=vec(0, 0.9, 0.4)),
        obj("PostL", [mesh("box", (0.15, 1.0, 0.15), "#505050")], position=vec(-ROAD_HALF + 0.3, 0.5, 0.4)),
        obj("PostR", [mesh("box", (0.15, 1.0, 0.15), "#505050")], position=vec(ROAD_HALF - 0.3, 0.5, 0.4)),
    ])
