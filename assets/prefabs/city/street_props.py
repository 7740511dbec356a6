"""Templates of the city's furniture: buildings, houses, trees, street lights, traffic
lights, benches, parked cars and the harbour's warehouses and containers (the streets
themselves are one surface of the city, streets.py)."""

from city_common import *  # noqa: F401,F403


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
        # Its warm pool of light on the road, at night.
        obj("Glow", [{"type": "Light", "kind": "Point", "nightOnly": True, "color": [1.0, 0.8, 0.52, 1.0],
                      "intensity": 2.0, "range": 18.0}], position=vec(-1.7, 5.9, 0)),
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


def house():
    """A house with a pitched roof, 9 x 8 m; scenes set the walls' and roof's colours."""
    return obj("House", [box_collider((9, 6, 8), (0, 3, 0))], children=[
        obj("Walls", [mesh("box", (9, 4.5, 8), "#f1e3c8", texture="windows", tiling=4.0)], position=vec(0, 2.25, 0)),
        obj("Roof", [mesh("wedge", (9.4, 2.6, 8.6), "#8c3b2e")], position=vec(0, 5.8, 0), euler=[0, 90, 0]),
        obj("Door", [mesh("box", (1.2, 2.2, 0.15), "#5a3b22")], position=vec(0, 1.1, -4.05)),
        obj("Hedge", [mesh("box", (9, 0.9, 0.6), "#3f6f32")], position=vec(0, 0.45, -6.0)),
    ])


def bench():
    return obj("Bench", [box_collider((2.0, 0.9, 0.7), (0, 0.45, 0))], children=[
        obj("Seat", [mesh("box", (2.0, 0.12, 0.6), "#7a5a3a")], position=vec(0, 0.5, 0)),
        obj("Back", [mesh("box", (2.0, 0.5, 0.1), "#7a5a3a")], position=vec(0, 0.85, 0.28)),
        obj("Legs", [mesh("box", (1.8, 0.45, 0.5), "#3b3b3b")], position=vec(0, 0.22, 0)),
    ])


def warehouse():
    """A warehouse 34 x 18 m with loading doors on -z."""
    return obj("Warehouse", [box_collider((34, 10, 18), (0, 5, 0))], children=[
        obj("Walls", [mesh("box", (34, 9, 18), "#a34f3c")], position=vec(0, 4.5, 0)),
        obj("Roof", [mesh("wedge", (34.6, 2.0, 18.6), "#5b5f66")], position=vec(0, 10.0, 0)),
        obj("DoorA", [mesh("box", (5, 5, 0.2), "#d8d4cc")], position=vec(-8, 2.5, -9.05)),
        obj("DoorB", [mesh("box", (5, 5, 0.2), "#d8d4cc")], position=vec(8, 2.5, -9.05)),
    ])


def container():
    """A shipping container 6.1 m along local z; scenes set its colour."""
    return obj("Container", [box_collider((2.5, 2.6, 6.1), (0, 1.3, 0))], children=[
        obj("Box", [mesh("box", (2.5, 2.6, 6.1), "#c0392b")], position=vec(0, 1.3, 0)),
    ])


def traffic_light(lit):
    """A signal head on a pole; the traffic code shows one of Red, Amber and Green. The lamp `lit`
    is the one shown until the traffic code runs the signal; dark lenses stay behind each lamp."""
    lamps = []
    for k, (name, colour) in enumerate((("Red", "#ff3b30"), ("Amber", "#ffb020"), ("Green", "#3ddc84"))):
        y = 4.25 - 0.4 * k
        lamps.append(obj("Lens" + name, [mesh("sphere", (0.3, 0.3, 0.3), "#2a2d31")], position=vec(0, y, -0.16)))
        lamps.append(obj(name, [mesh("sphere", (0.32, 0.32, 0.32), colour, unlit=True)],
                         position=vec(0, y, -0.2), active=(name == lit)))
    return obj("TrafficLight", [box_collider((0.3, 4.5, 0.3), (0, 2.25, 0))], children=[
        obj("Pole", [mesh("cylinder", (0.18, 4.0, 0.18), "#30343a")], position=vec(0, 2.0, 0)),
        obj("Head", [mesh("box", (0.5, 1.3, 0.3), "#1d2024")], position=vec(0, 3.85, 0)),
    ] + lamps)
