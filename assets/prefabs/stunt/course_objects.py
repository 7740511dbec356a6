"""The objects of one course template, built from a laid-out course."""

import math

from course_layout import DECK_TOP, DECK_THICKNESS, DECK_WIDTH, RAMP_RISE, level_time
from environment_looks import LOOKS
from scene_objects import box_collider, mesh, obj, trigger_zone, vec

ZONE_HEIGHT = 5.0
ZONE_TAGS = {
    "boost": ("BoostZone", "HandleTyreGrip", "#ff9f1c"),
    "release": ("ReleaseZone", "UnhandleTyreGrip", None),
    "gripoff": ("GripOffZone", "HandleTyreGripOff", "#a0c4ff"),
    "heading": ("HeadingZone", "CarRotationChange", None),
}


def deck_objects(course, look):
    objects = []
    for i, (z0, z1, width) in enumerate(course.decks):
        length = z1 - z0
        centre = (0, DECK_TOP - DECK_THICKNESS / 2, (z0 + z1) / 2)
        objects.append(obj(f"Deck{i}", [
            mesh("box", (width, DECK_THICKNESS, length), look["deck"], texture=look["deck_texture"], tiling=width),
            box_collider((width, DECK_THICKNESS, length))], position=vec(*centre)))
    return objects


def ramp_objects(course, look):
    objects = []
    for i, (z0, z1) in enumerate(course.ramps):
        size = (DECK_WIDTH, RAMP_RISE, z1 - z0)
        objects.append(obj(f"Ramp{i}", [
            mesh("wedge", size, look["ramp"], texture="kerb-striped", tiling=4),
            {"type": "MeshCollider", "shape": "Wedge", "size": vec(*size)}],
            position=vec(0, DECK_TOP + RAMP_RISE / 2, (z0 + z1) / 2)))
    return objects


def pillar_objects(course, look):
    objects = []
    for z0, z1, width in course.decks:
        z = z0 + 6.0
        while z < z1 - 4.0:
            for x in (-width / 2 + 1.0, width / 2 - 1.0):
                objects.append(obj(f"Pillar{len(objects)}", [mesh("box", (1.2, DECK_TOP - 1.0, 1.2), look["pillar"])],
                                   position=vec(x, (DECK_TOP - 1.0) / 2 - 0.5, z)))
            z += 36.0
    return objects


def barrier_row(index, z):
    """Light blocks standing across the deck; the vehicle knocks them off."""
    blocks = []
    count = 4
    width = DECK_WIDTH / count - 0.3
    for b in range(count):
        x = -DECK_WIDTH / 2 + (b + 0.5) * DECK_WIDTH / count
        blocks.append(obj(f"Barrier{index}_{b}", [
            {"type": "RigidBody", "mass": 15},
            box_collider((width, 1.1, 0.4)),
            mesh("box", (width, 1.1, 0.4), "#ffffff", texture="kerb-striped", tiling=1.2)],
            tag="barrier", position=vec(x, DECK_TOP + 0.56, z)))
    return blocks


def nitro_pickup(index, z):
    return obj(f"Nitro{index}", [
        box_collider((4.0, 3.0, 3.0), (0, 1.5, 0), trigger=True),
        mesh("cylinder", (1.0, 1.4, 1.0), "#39d0ff", unlit=True)],
        [obj("FireMobile", [{"type": "ParticleEmitter", "preset": "sparks", "rate": 25, "area": [0.4, 0.2, 0.4]}],
             position=[0, 1.0, 0])],
        tag="nitro", position=vec(0, DECK_TOP + 0.9, z))


def zone_objects(course):
    objects = []
    for i, (kind, z, _) in enumerate(course.zones):
        if kind in ZONE_TAGS:
            name, tag, colour = ZONE_TAGS[kind]
            objects.append(trigger_zone(f"{name}{i}", tag, (0, DECK_TOP, z), (DECK_WIDTH, ZONE_HEIGHT, 3.0), colour))
        elif kind == "stunt":
            objects.append(trigger_zone(f"StuntZone{i}", "stunt", (0, DECK_TOP + RAMP_RISE, z), (DECK_WIDTH, 6.0, 2.0)))
        elif kind == "barrier":
            objects.extend(barrier_row(i, z))
        elif kind == "nitro":
            objects.append(nitro_pickup(i, z))
    for i, z in enumerate(course.checkpoints):
        objects.append(obj(f"CheckPoint{i}", [
            box_collider((DECK_WIDTH, ZONE_HEIGHT, 6.0), (0, ZONE_HEIGHT / 2, 0), trigger=True),
            mesh("box", (DECK_WIDTH, 0.04, 1.0), "#ffd60a", castShadows=False, unlit=True)],
            [obj("Hoop", [mesh("cylinder", (0.4, ZONE_HEIGHT, 0.4), "#ffd60a")], position=[-DECK_WIDTH / 2, ZONE_HEIGHT / 2, 0]),
             obj("Hoop2", [mesh("cylinder", (0.4, ZONE_HEIGHT, 0.4), "#ffd60a")], position=[DECK_WIDTH / 2, ZONE_HEIGHT / 2, 0])],
            tag="CheckPoint", position=vec(0, DECK_TOP + 0.3, z)))
    return objects


def finish_objects(course):
    z = course.finish_z
    return [
        obj("FinishZone", [box_collider((DECK_WIDTH, ZONE_HEIGHT, 6.0), (0, ZONE_HEIGHT / 2, 0), trigger=True)],
            tag="stuntfinalposition", position=vec(0, DECK_TOP, z)),
        obj("FinishArch", [], [
            obj("PostL", [mesh("box", (0.6, 6.0, 0.6), "#1b1b1b")], position=[-DECK_WIDTH / 2 - 0.4, 3.0, 0]),
            obj("PostR", [mesh("box", (0.6, 6.0, 0.6), "#1b1b1b")], position=[DECK_WIDTH / 2 + 0.4, 3.0, 0]),
            obj("Banner", [mesh("box", (DECK_WIDTH + 1.4, 1.2, 0.3), "#ffffff", texture="kerb-striped", tiling=1.2)],
                position=[0, 6.2, 0]),
            obj("Line", [mesh("box", (DECK_WIDTH, 0.03, 1.2), "#ffffff", texture="kerb-striped", tiling=1.2, unlit=True)],
                position=[0, 0.02, 0])], position=vec(0, DECK_TOP, z)),
        # Where the finish cutscene's camera watches the vehicle arrive from.
        obj("CutsceneView", [], position=vec(9.0, DECK_TOP + 5.0, z + 14.0), euler=vec(18.0, 215.0, 0.0)),
    ]


def surroundings(course, look):
    length = course.end_z + 200.0
    middle = course.end_z / 2
    objects = [
        obj("Water", [mesh("box", (420, 0.2, length), look["water"], castShadows=False),
                      box_collider((420, 0.6, length), (0, 0.2, 0), trigger=True)], tag="water", position=vec(0, 0, middle)),
        obj("SeaFloor", [box_collider((420, 1.0, length))], position=vec(0, -6.0, middle)),
        # Everything under the track that a fall reaches.
        obj("stuntfailshow", [box_collider((420, 5.0, length), trigger=True)], tag="stuntfail", position=vec(0, 2.5, middle)),
    ]
    for side in (-1, 1):
        objects.append(obj(f"Shore{'L' if side < 0 else 'R'}", [mesh("box", (60, 1.0, length), look["shore"])],
                           position=vec(side * 70, 0.3, middle)))
        objects.append(obj(f"Land{'L' if side < 0 else 'R'}", [mesh("box", (160, 6.0, length), look["shore_far"])],
                           position=vec(side * 180, 2.0, middle)))
    return objects


def scenery(course):
    """Turning hoops beside the start and along the way."""
    hoops = []
    for i, z in enumerate(range(40, int(course.end_z), 160)):
        side = -1 if i % 2 else 1
        hoops.append(obj(f"Tube{i}", [mesh("cylinder", (3.0, 0.5, 3.0), "#ff4d6d"), {"type": "TubeRotation"}],
                         position=vec(side * (DECK_WIDTH / 2 + 6.0), DECK_TOP + 4.0, z), euler=[0, 0, 90]))
    return hoops


def weather(look):
    if not look["weather"]:
        return []
    emitter = {"type": "ParticleEmitter", "preset": look["weather"], "area": [26, 10, 26]}
    if look["weather"] == "rain":
        emitter["rate"] = 900
    else:
        emitter["rate"] = 300
    return [obj("Weather", [emitter])]


def route_object(course):
    points = [obj(f"P{i}", position=vec(0, DECK_TOP, z)) for i, (z, _) in enumerate(course.route)]
    return obj("Route", [{"type": "StuntCourseRoute", "speeds": [round(v, 2) for _, v in course.route]}], points)


def course_template(row, course):
    look = LOOKS[row["environment"]]
    info = {"type": "StuntCourseInfo", "environment": look["environment"], "LevelTime": level_time(course),
            "Reward": row["reward"], "gripScale": row["grip"],
            "title": f"{look['title']} {row['index'] + 1}"}
    children = [
        obj("Track", [], deck_objects(course, look) + ramp_objects(course, look)),
        obj("Pillars", [], pillar_objects(course, look)),
        obj("Zones", [], zone_objects(course)),
        obj("Finish", [], finish_objects(course)),
        obj("Surroundings", [], surroundings(course, look)),
        obj("Scenery", [], scenery(course)),
        route_object(course),
    ] + weather(look)
    return obj(f"Course_{row['environment']}_{row['index']:02d}", [info], children)


def course_length(course):
    return math.ceil(course.end_z)
