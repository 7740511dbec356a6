"""Templates of a route's objectives: the bus stop with its bay, shelter and
passenger, the final stop, checkpoint gates and guide chevrons."""

import math
from city_common import *  # noqa: F401,F403

def passenger(walk_to, colour):
    """A passenger who stands still (hidden) until the animator bool "walk", then walks to `walk_to` (local)."""
    steps = []
    for i in range(13):
        t = 0.25 * i
        swing = 25 if i % 2 else -25
        steps.append([r(t), [swing, 0, 0]])
    length = 3.0
    clips = [
        {"name": "wait", "length": 0.1, "loop": True, "tracks": [
            {"path": "Model", "property": "active", "keys": [[0, False]]}]},
        {"name": "walk", "length": length, "loop": False, "tracks": [
            {"path": "Model", "property": "active", "keys": [[0, True]]},
            {"path": "", "property": "position", "keys": [[0, [0, 0, 0]], [length, vec(*walk_to)]]},
            {"path": "Model/LegL", "property": "rotation", "keys": steps},
            {"path": "Model/LegR", "property": "rotation", "keys": [[k[0], [-k[1][0], 0, 0]] for k in steps]},
        ]},
    ]
    heading = math.degrees(math.atan2(walk_to[0], walk_to[2]))
    model = obj("Model", children=[
        obj("Body", [mesh("capsule", (0.55, 0.9, 0.4), colour)], position=vec(0, 1.2, 0)),
        obj("Head", [mesh("sphere", (0.32, 0.32, 0.32), "#e0b894")], position=vec(0, 1.85, 0)),
        obj("LegL", children=[obj("Leg", [mesh("box", (0.16, 0.8, 0.18), "#2d3142")], position=vec(0, -0.4, 0))],
            position=vec(-0.12, 0.8, 0)),
        obj("LegR", children=[obj("Leg", [mesh("box", (0.16, 0.8, 0.18), "#2d3142")], position=vec(0, -0.4, 0))],
            position=vec(0.12, 0.8, 0)),
    ], euler=[0, r(heading, 1), 0])
    return obj("Passenger", [
        {"type": "RigidBody", "isKinematic": True, "useGravity": False, "mass": 70},
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]},
        {"type": "Animator",
         "parameters": [{"name": "walk", "type": "bool", "default": False}],
         "states": [{"name": "Wait", "clip": "wait"}, {"name": "Walk", "clip": "walk"}],
         "transitions": [{"from": "Wait", "to": "Walk", "conditions": [{"bool": "walk", "equals": True}]}],
         "clips": clips},
    ], [model], tag="passengers")


def bay_marking(colour):
    """The bay's markings, framed in the stop's colour; hidden when the bus is locked in."""
    half_w, half_l = BAY_WIDTH / 2, BAY_LENGTH / 2
    lines = [
        obj("LineFront", [mesh("box", (BAY_WIDTH, 0.01, 0.2), colour, unlit=True, castShadows=False)], position=vec(0, 0.07, half_l)),
        obj("LineBack", [mesh("box", (BAY_WIDTH, 0.01, 0.2), colour, unlit=True, castShadows=False)], position=vec(0, 0.07, -half_l)),
        obj("LineKerb", [mesh("box", (0.2, 0.01, BAY_LENGTH), colour, unlit=True, castShadows=False)], position=vec(half_w, 0.07, 0)),
        obj("LineZig", [mesh("box", (0.15, 0.01, BAY_LENGTH - 2), colour, unlit=True, castShadows=False)], position=vec(-half_w + 0.3, 0.07, 0)),
    ]
    return obj("Bay", children=lines)


def bus_bay(length=BAY_LENGTH):
    """The lay-by cut into the pavement and its shelter: scenery that stays when the stop has ended."""
    return obj("BusBay", children=[
        obj("Surface", [mesh("box", (BAY_WIDTH, 0.065, length), ASPHALT, castShadows=False)], position=vec(0, 0.0325, 0)),
        shelter(),
    ])


def floating_arrow(colour):
    return obj("arrow", children=[
        obj("Shaft", [mesh("box", (0.8, 2.2, 0.8), colour, unlit=True)], position=vec(0, 7.2, 0)),
        obj("Head", [mesh("wedge", (2.4, 1.6, 2.4), colour, unlit=True)], position=vec(0, 5.4, 0), euler=[180, 0, 0]),
        obj("Beacon", [mesh("box", (BAY_WIDTH - 0.6, 0.02, BAY_LENGTH - 1.0), colour[:7] + "60", unlit=True,
                            castShadows=False)], position=vec(0, 0.08, 0)),
    ])


def shelter():
    # One solid block for the shelter and its sign: the bus and the camera keep out of it.
    return obj("Shelter", [box_collider((2.0, 3.7, 5.0), (0, 1.85, 0))], children=[
        obj("Roof", [mesh("box", (2.0, 0.12, 5.0), "#2f5d8a")], position=vec(0, 2.6, 0)),
        obj("Back", [mesh("box", (0.08, 2.2, 5.0), "#9fc5e8", )], position=vec(0.95, 1.4, 0)),
        obj("PostA", [mesh("box", (0.1, 2.6, 0.1), "#4a4f55")], position=vec(-0.9, 1.3, -2.4)),
        obj("PostB", [mesh("box", (0.1, 2.6, 0.1), "#4a4f55")], position=vec(-0.9, 1.3, 2.4)),
        obj("Bench", [mesh("box", (0.5, 0.45, 3.0), "#7a5a3a")], position=vec(0.5, 0.25, 0)),
        obj("Sign", [mesh("box", (0.06, 0.9, 0.9), "#f2c230", unlit=True)], position=vec(-0.9, 3.2, 2.4)),
    ], position=vec(4.0, 0, 0.5))


# The passenger leaves the bus beside its front door and walks along the pavement into the
# shelter; the end point's zone is small, so the walk is over before it counts.
PASSENGER_START = (2.4, 0.0, 3.0)
PASSENGER_WALK = (1.3, 0.0, -3.0)
END_POINT_SIZE = 0.6


def stop_common(script, colour, passenger_colour, end_point_class):
    end = (PASSENGER_START[0] + PASSENGER_WALK[0], 1.0, PASSENGER_START[2] + PASSENGER_WALK[2])
    camera = obj("ParkingCamera", [{"type": "Camera", "fieldOfView": 55, "farClip": 600}],
                 tag="MainCamera", active=False, position=vec(5.5, 7.0, -19.0), euler=[17, -17, 0])
    characters = obj("Characters", children=[passenger(PASSENGER_WALK, passenger_colour)],
                     position=vec(*PASSENGER_START))
    end_point = obj("EndPoint", [box_collider((END_POINT_SIZE, 2.0, END_POINT_SIZE), (0, 0, 0), trigger=True),
                                 {"type": end_point_class}], position=vec(*end))
    return [bay_marking(colour), floating_arrow(colour), characters, camera, end_point], script


def bus_stop():
    children, _ = stop_common(None, "#ffd21f", "#d1495b", "PassengerEndPosition")
    return obj("BusStop", [
        box_collider((BAY_WIDTH, 4.0, BAY_LENGTH), (0, 2.0, 0), trigger=True),
        {"type": "ParkingPositionScript", "parkingImage": "Canvas/ParkingRing", "MainCamera": "MainCamera",
         "ParkingCamera": "./ParkingCamera"},
    ], children)


def final_stop():
    children, _ = stop_common(None, "#3ddc84", "#3d5a80", "PassengerEndPositionFinalPosition")
    children[2]["active"] = False  # the passengers appear when the doors open
    return obj("FinalStop", [
        box_collider((BAY_WIDTH, 4.0, BAY_LENGTH), (0, 2.0, 0), trigger=True),
        {"type": "FinalPositionScript", "parkingImage": "Canvas/ParkingRing", "MainCamera": "MainCamera",
         "ParkingCamera": "./ParkingCamera", "Characters": "./Characters"},
    ], children)


def checkpoint():
    """A gate across the road; its zone is crossed by the bus's checkpoint sensor."""
    w = 2 * ROAD_HALF
    return obj("Checkpoint", [box_collider((w, 4.0, 3.0), (0, 2.0, 0), trigger=True),
                              {"type": "CheckPointScript"}], [
        # The banner is solid, so the driving camera keeps out of it (it is well above any
        # bus); the posts are not, so a bus that runs wide on a corner is not caught on one.
        obj("PostL", [mesh("box", (0.3, 5.5, 0.3), "#ff8c1a", unlit=True)], position=vec(-ROAD_HALF - 0.4, 2.75, 0)),
        obj("PostR", [mesh("box", (0.3, 5.5, 0.3), "#ff8c1a", unlit=True)], position=vec(ROAD_HALF + 0.4, 2.75, 0)),
        obj("Banner", [mesh("box", (w + 1.1, 0.6, 0.15), "#ff8c1a", unlit=True), box_collider((w + 1.1, 0.6, 0.15))],
            position=vec(0, 5.3, 0)),
        # Where a reset after this gate puts the bus: in its lane, facing along the route.
        obj("ResetPoint", position=vec(LANE, 0, 0)),
    ])


def guide_chevron():
    """One chevron of a guide path, pointing along local +z."""
    arm = 1.6
    return obj("Chevron", children=[
        obj("ArmL", [mesh("box", (0.35, 0.01, arm), "#ffe14d", unlit=True, castShadows=False)],
            position=vec(-0.5, 0.03, 0), euler=[0, 35, 0]),
        obj("ArmR", [mesh("box", (0.35, 0.01, arm), "#ffe14d", unlit=True, castShadows=False)],
            position=vec(0.5, 0.03, 0), euler=[0, -35, 0]),
    ])


def chevrons_along(points, heights, first=0):
    """Guide chevrons every 7 m along a polyline (3 m in from its start), each at its leg's height,
    pointing along the way; numbered on from `first`."""
    chevrons = []
    carry = 3.0
    for (x0, z0), (x1, z1), h in zip(points, points[1:], heights):
        length = math.hypot(x1 - x0, z1 - z0)
        if length < 1e-3:
            continue
        d = ((x1 - x0) / length, (z1 - z0) / length)
        s = carry
        while s < length:
            chevrons.append({"template": "city/guide_chevron", "name": "Chevron%d" % (first + len(chevrons)),
                             "position": vec(x0 + d[0] * s, h, z0 + d[1] * s), "euler": [0, heading_of(d), 0]})
            s += 7.0
        carry = s - length
    return chevrons
