"""Templates of the street and its furniture: road pieces, buildings, trees, street
lights and parked cars."""

from city_common import *  # noqa: F401,F403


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


# --- city furniture ---------------------------------------------------------------------

BUILDING_HEIGHTS = (9, 12, 15, 18, 24, 30)
BUILDING_SIZE = 16.0


def building(height):
    """A block of flats 16 x 16 m and `height` high: walls with windows, a roof slab, a door on -z."""
    half = BUILDING_SIZE / 2
    return obj("Building", [box_collider((BUILDING_SIZE, height, BUILDING_SIZE), (0, height / 2, 0))], children=[
        obj("Walls", [mesh("box", (BUILDING_SIZE, height, BUILDING_SIZE), "#d9cbb4", texture="windows", tiling=3.0)],
            position=vec(0, height / 2, 0)),
        obj("Roof", [mesh("box", (BUILDING_SIZE + 0.4, 0.6, BUILDING_SIZE + 0.4), "#6d6a66")], position=vec(0, height + 0.3, 0)),
        obj("Door", [mesh("box", (2.2, 2.8, 0.2), "#5a3b22")], position=vec(0, 1.4, -half - 0.05)),
        obj("Awning", [mesh("box", (3.2, 0.15, 1.2), "#8c2f39")], position=vec(0, 3.0, -half - 0.6)),
    ])


def tree():
    # The trunk and the crown are solid: the camera pulls in rather than look from inside the leaves.
    return obj("Tree", [box_collider((0.5, 3, 0.5), (0, 1.5, 0)), box_collider((2.6, 3.0, 2.6), (0, 4.6, 0))], children=[
        obj("Trunk", [mesh("cylinder", (0.4, 3.0, 0.4), "#6b4a2b")], position=vec(0, 1.5, 0)),
        obj("Crown", [mesh("sphere", (3.2, 3.4, 3.2), "#3f7f3a")], position=vec(0, 4.2, 0)),
        obj("Crown2", [mesh("sphere", (2.2, 2.2, 2.2), "#4d9444")], position=vec(0.5, 5.4, 0.3)),
    ])


def street_light():
    """A lamp post; the arm reaches over the road along local -x."""
    return obj("StreetLight", [box_collider((0.3, 6, 0.3), (0, 3, 0))], children=[
        obj("Pole", [mesh("cylinder", (0.22, 6.5, 0.22), "#4a4f55")], position=vec(0, 3.25, 0)),
        obj("Arm", [mesh("box", (1.8, 0.12, 0.12), "#4a4f55")], position=vec(-0.9, 6.4, 0)),
        obj("Lamp", [mesh("box", (0.7, 0.18, 0.35), "#fff3c4", unlit=True)], position=vec(-1.7, 6.3, 0)),
    ])


def parked_car():
    """A parked car, 4.3 m long along local z; its colour is set by the scene."""
    return obj("ParkedCar", [box_collider((1.8, 1.4, 4.3), (0, 0.75, 0))], children=[
        obj("Body", [mesh("box", (1.8, 0.8, 4.3), "#b03030")], position=vec(0, 0.6, 0)),
        obj("Cabin", [mesh("box", (1.6, 0.6, 2.2), "#22303c")], position=vec(0, 1.3, -0.2)),
        obj("WheelFL", [mesh("cylinder", (0.6, 0.25, 0.6), "#1b1b1b")], position=vec(-0.85, 0.3, 1.3), euler=[0, 0, 90]),
        obj("WheelFR", [mesh("cylinder", (0.6, 0.25, 0.6), "#1b1b1b")], position=vec(0.85, 0.3, 1.3), euler=[0, 0, 90]),
        obj("WheelRL", [mesh("cylinder", (0.6, 0.25, 0.6), "#1b1b1b")], position=vec(-0.85, 0.3, -1.3), euler=[0, 0, 90]),
        obj("WheelRR", [mesh("cylinder", (0.6, 0.25, 0.6), "#1b1b1b")], position=vec(0.85, 0.3, -1.3), euler=[0, 0, 90]),
    ])
