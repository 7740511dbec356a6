#!/usr/bin/env python3
"""Writes the vehicle templates of this folder: bus01..bus10 and stunt01..stunt14.

The tables below are the source; the JSON files are generated from them so
that every vehicle is built the same way. Run it from anywhere after changing
a table:   python3 assets/prefabs/vehicles/make_vehicles.py

Axes: x right, y up, z forward; metres, kilograms, seconds. A template's
origin is on the road under the middle of the vehicle.

The engine force comes from the wanted 0-50 km/h time: the drive model's force
falls linearly to 0 at the speed limit, so with total force F at rest the speed
goes as v(t) = vmax (1 - exp(-t F / (m vmax))).
bench/physics (physics_vehicle_figures) measures what each vehicle really does.
"""

import json
import math
import os
import re

G = 9.81
KMH = 1 / 3.6
ROLLING_RESISTANCE = 0.015  # share of the weight that slows a coasting vehicle

# The buses' steering (the stunt vehicles keep quick, linear steering). Lock
# narrows linearly from full at rest to atSpeed degrees at fadeSpeed m/s, the
# curve the routes' corners were laid out for: a steeper fade made a bus run
# wide in a right-angle corner at turning speed.
BUS_STEERING = {"atSpeed": 8.6, "fadeSpeed": 18.0, "rate": 1.6, "easeTime": 0.3,
                "fullLockSpeed": 0.0, "fadeExponent": 1.0, "response": 1.8}

# name, length, height, mass kg, top km/h, 0-50 km/h s, colour, trim colour, axles
BUSES = [
    ("Hopper",    8.0, 2.9,  6000,  72, 10.5, "#f2c230", "#3a4a5c", 2),
    ("Sprinter",  9.0, 2.9,  6800,  73, 10.3, "#e8e4d8", "#2f6db5", 2),
    ("Citylink",  9.8, 3.0,  7500,  76, 10.1, "#d8412f", "#f3efe6", 2),
    ("Metro",    10.5, 3.0,  8200,  80,  9.9, "#2f8f5b", "#f3efe6", 2),
    ("Transit",  11.0, 3.1,  8800,  83,  9.7, "#2b5fa8", "#e6e9ee", 2),
    ("Liner",    11.5, 3.1,  9500,  86,  9.5, "#f08a24", "#33302c", 2),
    ("Express",  12.0, 3.2, 10200,  89,  9.3, "#8b2f8f", "#f3efe6", 2),
    ("Coach",    12.5, 3.2, 11000,  92,  9.2, "#c9ced6", "#1d3557", 2),
    ("Tourer",   13.0, 3.3, 12000,  96,  9.0, "#1f7a8c", "#f4d35e", 3),
    ("Royal",    13.5, 3.3, 13000,  98,  8.8, "#14213d", "#fca311", 3),
]

# name, length, width, height, mass kg, top km/h, 0-50 km/h s, wheel radius, drive, colour, trim
STUNTS = [
    ("Scout",    3.9, 1.80, 1.35, 1150, 140, 4.6, 0.34, "rear", "#e63946", "#1d1d1d"),
    ("Dart",     4.1, 1.82, 1.30, 1200, 150, 4.4, 0.34, "rear", "#f1fa3c", "#1d1d1d"),
    ("Comet",    4.2, 1.85, 1.28, 1250, 160, 4.2, 0.35, "rear", "#3a86ff", "#f1f1f1"),
    ("Viper",    4.3, 1.88, 1.22, 1300, 170, 4.0, 0.35, "rear", "#2a9d8f", "#111111"),
    ("Blaze",    4.4, 1.90, 1.20, 1350, 180, 3.8, 0.36, "rear", "#ff6d00", "#111111"),
    ("Falcon",   4.5, 1.90, 1.20, 1400, 190, 3.6, 0.36, "rear", "#8338ec", "#eeeeee"),
    ("Storm",    4.6, 1.92, 1.18, 1450, 200, 3.5, 0.37, "all",  "#adb5bd", "#d00000"),
    ("Rocket",   4.6, 1.95, 1.15, 1500, 210, 3.4, 0.37, "all",  "#d00000", "#f1f1f1"),
    ("Ridge",    4.2, 1.95, 1.70, 1700, 140, 4.6, 0.42, "all",  "#6a994e", "#222222"),
    ("Boulder",  4.4, 2.00, 1.80, 1850, 145, 4.5, 0.44, "all",  "#bc6c25", "#222222"),
    ("Tundra",   4.6, 2.00, 1.80, 1950, 150, 4.4, 0.45, "all",  "#f8f9fa", "#0b3954"),
    ("Dune",     4.0, 1.90, 1.55, 1400, 155, 4.2, 0.40, "all",  "#e9c46a", "#264653"),
    ("Monarch",  4.8, 1.95, 1.25, 1600, 200, 3.6, 0.37, "rear", "#1b263b", "#e0b33a"),
    ("Phantom",  4.9, 1.98, 1.22, 1650, 220, 3.3, 0.38, "all",  "#0a0a0a", "#9d0208"),
]


def engine_force(mass, top_kmh, time_to_50, driven):
    """N per driven wheel that reaches 50 km/h in about time_to_50 s."""
    vmax = top_kmh * KMH
    v50 = 50 * KMH
    tau = time_to_50 / -math.log(1 - v50 / vmax)
    total = mass * vmax / tau
    return round(total / driven, -1)


def part(name, position, size, colour, mesh="box", euler=None):
    obj = {"name": name, "position": position,
           "components": [{"type": "MeshRenderer", "mesh": mesh, "size": size, "color": colour}]}
    if euler:
        obj["euler"] = euler
    return obj


def wheel(name, at, radius, width, rest, steer, drive, handbrake):
    tyre = part("Tread", [0, 0, 0], [2 * radius, width, 2 * radius], "#1b1b1b", "cylinder", [0, 0, 90])
    hub = part("Hub", [0, 0, 0], [1.1 * radius, width + 0.02, 1.1 * radius], "#9aa0a6", "cylinder", [0, 0, 90])
    return {
        "name": name,
        "position": at,
        "components": [{"type": "VehicleWheel", "radius": radius, "steer": steer, "drive": drive,
                        "handbrake": handbrake, "wheelTransform": "./Tyre"}],
        # The controller moves Tyre to the wheel's centre each frame; it starts at rest.
        "children": [{"name": "Tyre", "position": [0, -rest, 0], "children": [tyre, hub]}],
    }


def axle_wheels(label, z, y, track, radius, width, rest, steer, drive, handbrake):
    return [wheel(f"{label}Left", [-track, y, z], radius, width, rest, steer, drive, handbrake),
            wheel(f"{label}Right", [track, y, z], radius, width, rest, steer, drive, handbrake)]


GLASS = "#1d3347"
DARK = "#2a2d31"


def unlit_part(name, position, size, colour):
    p = part(name, position, size, colour)
    p["components"][0]["unlit"] = True
    return p


# What each bus's destination sign says in the garage: its own route number and where that goes.
# A level's scene puts the level's route on the sign of the bus that drives it.
SIGNS = ["1 Downtown", "2 Harbour", "3 Old Town", "4 Stadium", "5 Station", "6 Lakeside Park",
         "7 Grand Hotel", "8 Garden Suburb", "9 Clock Tower", "10 Central Avenue"]


def sign_part(position, words):
    """The lit destination sign: its picture of amber words on a dark panel is made from the text."""
    p = unlit_part("DestinationSign", position, [1.7, 0.3, 0.03], "#ffffff")
    p["components"][0]["texture"] = "sign:" + words
    return p


def bus_shell(width, height, length, clearance, trim, sign):
    """Everything on the body of a city bus: glass, doors, bumpers, mirrors, lights and the sign.

    The glass stands a few centimetres proud of the body box, so the body's colour between the
    panes reads as the pillars. The doors are on the right, the kerb side."""
    top = clearance + height
    half_w = width / 2
    front = length / 2
    r3 = lambda v: round(v, 3)
    glass_y = r3(clearance + 0.62 * height)
    glass_h = r3(0.42 * height)
    parts = [
        part("Roof", [0, r3(top + 0.05), 0], [width - 0.2, 0.1, length - 0.4], "#e9ecef"),
        part("Stripe", [0, r3(clearance + 0.25), 0], [width + 0.03, 0.18, length + 0.02], trim),
        part("Windscreen", [0, r3(clearance + 0.58 * height), r3(front + 0.01)], [width - 0.16, r3(0.62 * height), 0.03],
             GLASS),
        part("RearWindow", [0, glass_y, r3(-front - 0.01)], [width - 0.5, r3(0.32 * height), 0.03], GLASS),
        sign_part([0, r3(top - 0.22), r3(front + 0.03)], sign),
        part("FrontBumper", [0, r3(clearance + 0.12), r3(front + 0.06)], [width + 0.04, 0.28, 0.14], DARK),
        part("RearBumper", [0, r3(clearance + 0.12), r3(-front - 0.06)], [width + 0.04, 0.28, 0.14], DARK),
    ]
    for side, name in ((-1, "Left"), (1, "Right")):
        x = side * half_w
        parts.append(part(f"MirrorArm{name}", [r3(x + side * 0.2), r3(top - 0.5), r3(front - 0.1)], [0.4, 0.05, 0.05], DARK))
        parts.append(part(f"Mirror{name}", [r3(x + side * 0.42), r3(top - 0.75), r3(front - 0.1)], [0.08, 0.45, 0.22], DARK))
        parts.append(unlit_part(f"Headlight{name}", [r3(side * (half_w - 0.42)), r3(clearance + 0.45), r3(front + 0.02)],
                                [0.5, 0.22, 0.04], "#fff6d8"))
        parts.append(unlit_part(f"Taillight{name}", [r3(side * (half_w - 0.3)), r3(clearance + 0.55), r3(-front - 0.02)],
                                [0.3, 0.4, 0.04], "#d41f1f"))
        parts.append(unlit_part(f"Indicator{name}", [r3(side * (half_w - 0.12)), r3(clearance + 0.45), r3(front + 0.02)],
                                [0.14, 0.14, 0.04], "#ff9d1c"))
        # Lit lamps, shown over the plain ones while braking or turning.
        brake = unlit_part(f"BrakeLight{name}", [r3(side * (half_w - 0.3)), r3(clearance + 0.55), r3(-front - 0.04)],
                           [0.34, 0.44, 0.04], "#ff2a2a")
        brake["active"] = False
        parts.append(brake)
        for end, z in (("Front", front + 0.04), ("Rear", -front - 0.04)):
            blink = unlit_part(f"Blink{end}{name}", [r3(side * (half_w - 0.12)), r3(clearance + 0.45 if end == "Front" else clearance + 0.95), r3(z)],
                               [0.18, 0.18, 0.04], "#ffd23a")
            blink["active"] = False
            parts.append(blink)
    # At night the headlights throw one wide beam down the road ahead, and a red glow lies behind
    # the bus that brightens while it brakes (BusLamps sets its strength).
    parts.append({"name": "HeadlightBeam", "position": [0, r3(clearance + 0.9), r3(front + 0.3)], "euler": [9, 0, 0],
                  "components": [{"type": "Light", "kind": "Spot", "nightOnly": True, "color": [1.0, 0.93, 0.78, 1.0],
                                  "intensity": 5.0, "range": 45.0, "cone": 56.0}]})
    parts.append({"name": "RearGlow", "position": [0, r3(clearance + 0.2), r3(-front - 1.8)],
                  "components": [{"type": "Light", "kind": "Point", "nightOnly": True, "color": [1.0, 0.12, 0.08, 1.0],
                                  "intensity": 0.3, "range": 7.0}]})
    # Doors on the kerb side: one ahead of the front wheels, one in the middle.
    door_h = r3(0.78 * height)
    door_y = r3(clearance + 0.05 + door_h / 2)
    doors = [("FrontDoor", front - 0.75), ("MiddleDoor", -0.05 * length)]
    for name, z in doors:
        parts.append(part(name, [r3(half_w + 0.02), door_y, r3(z)], [0.03, door_h, 1.1], GLASS))
    # Side windows between pillars, along the whole length but for the doors and the rear corner.
    pane, pillar = 1.25, 0.16
    start, end = -front + 0.5, front - 0.3
    z = start
    index = 0
    while z + pane <= end:
        centre = z + pane / 2
        for side, name in ((-1, "L"), (1, "R")):
            clear_of_doors = side < 0 or all(abs(centre - dz) > 0.55 + pane / 2 for _, dz in doors)
            if clear_of_doors:
                parts.append(part(f"Window{name}{index}", [r3(side * (half_w + 0.015)), glass_y, r3(centre)],
                                  [0.03, glass_h, pane], GLASS))
        z += pane + pillar
        index += 1
    return parts


def bus(index, row):
    name, length, height, mass, top, t50, colour, trim, axles = row
    width = 2.5
    radius = 0.48 + 0.005 * index
    rest = 0.5
    clearance = 0.45
    # The tyres' outer faces flush with the body's sides.
    track = width / 2 - 0.16
    front_z = length / 2 - 0.22 * length
    wheelbase = 0.58 * length
    rear_z = front_z - wheelbase
    # The suspension tops sit so that a resting bus has its origin about on the road.
    top_y = radius + rest - 0.05
    body_y = clearance + height / 2
    wheels = axle_wheels("Front", front_z, top_y, track, radius, 0.32, rest, True, False, False)
    driven = 2
    if axles == 3:
        wheels += axle_wheels("Middle", rear_z + 0.7, top_y, track, radius, 0.32, rest, False, True, True)
        wheels += axle_wheels("Rear", rear_z - 0.7, top_y, track, radius, 0.32, rest, False, False, True)
    else:
        wheels += axle_wheels("Rear", rear_z, top_y, track, radius, 0.32, rest, False, True, True)
    wheel_count = len(wheels)
    controller = {
        "type": "VehicleController",
        "engineForce": engine_force(mass, top, t50, driven),
        "reverseForceScale": 0.6,
        "maxSpeedForward": round(top * KMH, 3),
        "maxSpeedReverse": 5.5,
        "brakeForce": round(0.52 * mass * G / wheel_count, -1),
        "handbrakeForce": round(0.6 * mass * G / 2, -1),
        "rollingResistance": ROLLING_RESISTANCE,
        "holdSpeed": 0.3,
        # A bus steers calmly: the steering eases in and out and small turns of
        # the wheel are gentle, while full lock stays what the corners need.
        "maxSteerAngle": round(36.0 - 0.5 * index, 1),
        "maxSteerAngleAtSpeed": BUS_STEERING["atSpeed"],
        "steerFadeSpeed": BUS_STEERING["fadeSpeed"],
        "steerRate": BUS_STEERING["rate"],
        "steerEaseTime": BUS_STEERING["easeTime"],
        "steerFullLockSpeed": BUS_STEERING["fullLockSpeed"],
        "steerFadeExponent": BUS_STEERING["fadeExponent"],
        "steerResponse": BUS_STEERING["response"],
        "tyreGrip": 1.0,
        "handbrakeGrip": 0.5,
        "rollInfluence": 0.1,
        "suspensionRestLength": rest,
        "suspensionStiffness": 20.0 if axles == 2 else 14.0,
        "suspensionDampingCompression": 2.2,
        "suspensionDampingRelaxation": 3.1,
        "suspensionTravel": 0.3,
        "suspensionMaxForce": 100000,
        "resetLift": 0.3,
        "startIsResetPoint": True,
    }
    return {
        "name": f"Bus{index:02d}",
        "tag": "Player",
        "components": [
            # Centre of mass 0.8 m below the middle of the body: a bus stays on its wheels.
            {"type": "RigidBody", "mass": mass, "drag": 0.0, "angularDrag": 0.05,
             "centerOfMass": [0, round(body_y - 0.8, 3), 0]},
            {"type": "BoxCollider", "size": [width, height, length], "center": [0, round(body_y, 3), 0]},
            controller,
            {"type": "VehicleInput"},
            {"type": "RigidbodyPause"},
        ],
        "children": [
            part("Body", [0, round(body_y, 3), 0], [width, height, length], colour),
        ] + bus_shell(width, height, length, clearance, trim, SIGNS[index - 1]) + [
            {"name": "Wheels", "children": wheels},
            # The driver's view, for the driver's-seat camera: just ahead of the windscreen, so no
            # part of the body is seen from inside.
            {"name": "DriverSeat", "position": [-0.3, round(clearance + 1.9, 3), round(length / 2 + 0.2, 3)]},
        ],
    }


def stunt(index, row):
    name, length, width, height, mass, top, t50, radius, drive, colour, trim = row
    rest = 0.32
    clearance = radius * 0.9
    track = width / 2 - 0.18
    front_z = length / 2 - 0.85
    rear_z = -length / 2 + 0.8
    top_y = radius + rest - 0.04
    body_h = 0.55 * height
    body_y = clearance + body_h / 2
    all_wheel = drive == "all"
    driven = 4 if all_wheel else 2
    wheels = axle_wheels("Front", front_z, top_y, track, radius, 0.26, rest, True, all_wheel, False)
    wheels += axle_wheels("Rear", rear_z, top_y, track, radius, 0.26, rest, False, True, True)
    controller = {
        "type": "VehicleController",
        "engineForce": engine_force(mass, top, t50, driven),
        "reverseForceScale": 0.5,
        "maxSpeedForward": round(top * KMH, 3),
        "maxSpeedReverse": 8.0,
        "brakeForce": round(0.75 * mass * G / 4, -1),
        "handbrakeForce": round(0.8 * mass * G / 2, -1),
        "rollingResistance": ROLLING_RESISTANCE,
        "holdSpeed": 0.3,
        "maxSteerAngle": 35.0,
        "maxSteerAngleAtSpeed": 5.0,
        "steerFadeSpeed": 30.0,
        "steerRate": 4.0,
        "tyreGrip": 1.3,
        "handbrakeGrip": 0.45,
        "rollInfluence": 0.1,
        "suspensionRestLength": rest,
        "suspensionStiffness": 35.0,
        "suspensionDampingCompression": 3.0,
        "suspensionDampingRelaxation": 4.0,
        "suspensionTravel": 0.25,
        "suspensionMaxForce": 40000,
        "resetLift": 0.3,
    }
    cabin_h = height - body_h
    return {
        "name": f"Stunt{index:02d}",
        "tag": "Player",
        "components": [
            {"type": "RigidBody", "mass": mass, "drag": 0.0, "angularDrag": 0.05,
             "centerOfMass": [0, round(clearance + 0.15, 3), 0.05]},
            {"type": "BoxCollider", "size": [width, body_h, length], "center": [0, round(body_y, 3), 0]},
            {"type": "BoxCollider", "size": [width - 0.3, round(cabin_h, 3), length * 0.45],
             "center": [0, round(clearance + body_h + cabin_h / 2, 3), -0.2]},
            controller,
            {"type": "VehicleInput"},
            {"type": "RigidbodyPause"},
        ],
        "children": [
            part("Body", [0, round(body_y, 3), 0], [width, round(body_h, 3), length], colour),
            part("Cabin", [0, round(clearance + body_h + cabin_h / 2, 3), -0.2],
                 [width - 0.3, round(cabin_h, 3), round(length * 0.45, 3)], "#1e2a36"),
            part("Stripe", [0, round(body_y + body_h / 2 + 0.01, 3), 0], [0.4, 0.02, length], trim),
            {"name": "Wheels", "children": wheels},
        ],
    }


def write(folder, filename, template, comment):
    text = json.dumps(template, indent=1)
    # Short lists of numbers (vectors) on one line.
    text = re.sub(r"\[\s*([-0-9.e,\s]+?)\s*\]", lambda m: "[" + ", ".join(m.group(1).split()).replace(",,", ",") + "]", text)
    with open(os.path.join(folder, filename), "w") as f:
        f.write(f"// {comment}\n")
        f.write(text)
        f.write("\n")


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for i, row in enumerate(BUSES, start=1):
        write(folder, f"bus{i:02d}.json", bus(i, row),
              f"City bus {i}, the {row[0]}: {row[1]} m, {row[3]} kg, {row[4]} km/h. Generated by make_vehicles.py.")
    for i, row in enumerate(STUNTS, start=1):
        write(folder, f"stunt{i:02d}.json", stunt(i, row),
              f"Stunt vehicle {i}, the {row[0]}: {row[4]} kg, {row[5]} km/h. Generated by make_vehicles.py.")


if __name__ == "__main__":
    main()
