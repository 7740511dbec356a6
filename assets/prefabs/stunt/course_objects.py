"""The objects of one course template, built from a laid-out course."""

import math

from course_layout import CORNER, DECK_THICKNESS, DECK_TOP, DECK_WIDTH, RAMP_RISE, Cursor, level_time
from banked_mesh import banked_mesh, section
from environment_looks import LOOKS
from scene_objects import box_collider, mesh, obj, trigger_zone, vec

ZONE_HEIGHT = 5.0
WATER_TOP = 0.1  # the water's surface: the top of its 0.2 m slab
ZONE_NAMES = {
    "boost": ("BoostZone", "HandleTyreGrip", "#ff9f1c"),
    "release": ("ReleaseZone", "UnhandleTyreGrip", None),
    "gripoff": ("GripOffZone", "HandleTyreGripOff", "#a0c4ff"),
    "heading": ("HeadingZone", None, None),
}


def yaw(heading):
    return [0, heading, 0]


def deck_objects(course, look):
    objects = []
    for i, (x, z, heading, length, width) in enumerate(course.decks):
        objects.append(obj(f"Deck{i}", [
            mesh("box", (width, DECK_THICKNESS, length), look["deck"], texture=look["deck_texture"], tiling=width),
            box_collider((width, DECK_THICKNESS, length))],
            position=vec(x, DECK_TOP - DECK_THICKNESS / 2, z), euler=yaw(heading)))
    return objects


def banked_objects(course, look):
    """Each banked curve: one smooth mesh, drawn and driven on alike."""
    objects = []
    for i, curve in enumerate(course.banked):
        origin, vertices, triangles, uvs = banked_mesh(curve)
        points = [list(p) for p in vertices]
        objects.append(obj(f"BankedCurve{i}", [
            {"type": "MeshRenderer", "mesh": "custom", "vertices": points, "triangles": triangles,
             "uvs": [[round(u, 4), round(v, 4)] for u, v in uvs], "color": look["deck"], "texture": look["deck_texture"]},
            {"type": "MeshCollider", "shape": "Custom", "vertices": points, "triangles": triangles}],
            position=vec(*origin)))
    return objects


def ramp_objects(course, look):
    objects = []
    for i, (x, z, heading, length) in enumerate(course.ramps):
        size = (DECK_WIDTH, RAMP_RISE, length)
        objects.append(obj(f"Ramp{i}", [
            mesh("wedge", size, look["ramp"], texture="kerb-striped", tiling=4),
            {"type": "MeshCollider", "shape": "Wedge", "size": vec(*size)}],
            position=vec(x, DECK_TOP + RAMP_RISE / 2, z), euler=yaw(heading)))
    return objects


def jump_boards(course):
    """A board before each ramp, turned to the camera, with chevrons pointing up: a jump ahead."""
    objects = []
    for i, (x, z, heading, length) in enumerate(course.ramps):
        px, pz = Cursor(x, z, heading).point(-length / 2 - 12.0, -(DECK_WIDTH / 2 + 1.2))
        chevrons = []
        for row, y in enumerate((0.42, -0.22)):
            for side, angle in ((-1, 40), (1, -40)):
                chevrons.append(obj(f"Chevron{row}{'L' if side < 0 else 'R'}", [mesh("box", (1.15, 0.26, 0.06), "#1b1b1b")],
                                    position=[side * 0.4, y, -0.1], euler=[0, 0, angle]))
        objects.append(obj(f"JumpPost{i}", [mesh("box", (0.3, 5.0, 0.3), "#3a3f45")],
                           position=vec(px, DECK_TOP + 1.5, pz)))
        objects.append(obj(f"JumpBoard{i}", [{"type": "BillBoard"}], [
            obj("Backing", [mesh("box", (3.2, 2.1, 0.08), "#1b1b1b")], position=[0, 0, 0.05]),
            obj("Face", [mesh("box", (3.0, 1.9, 0.1), "#ffd60a")])] + chevrons,
            position=vec(px, DECK_TOP + 4.9, pz)))
    return objects


def dolphin(name, x, z, heading, first_delay):
    """A dolphin on the water's surface that leaps along `heading` and back, calling as it leaves the water."""
    body = [
        obj("Body", [mesh("capsule", (0.75, 2.5, 0.75), "#5d7f99")], euler=[90, 0, 0]),
        obj("Belly", [mesh("capsule", (0.55, 2.0, 0.5), "#d5dee6")], position=[0, -0.16, 0.05], euler=[90, 0, 0]),
        obj("Snout", [mesh("capsule", (0.22, 0.7, 0.22), "#5d7f99")], position=[0, -0.08, 1.35], euler=[90, 0, 0]),
        obj("Fin", [mesh("wedge", (0.08, 0.5, 0.55), "#4c6a82")], position=[0, 0.5, -0.15], euler=[0, 180, 0]),
        obj("Flukes", [mesh("box", (1.1, 0.08, 0.35), "#4c6a82")], position=[0, 0, -1.35]),
        obj("Call", [{"type": "AudioSource", "clip": "dolphin_call", "volume": 0.5}]),
    ]
    return obj(name, [{"type": "DolphinLeap", "height": 3.0, "length": 11.0, "leapSeconds": 1.3, "restSeconds": 3.5,
                       "firstDelay": first_delay},
                      {"type": "dolphinsound", "source": "./Call"}], body,
               position=vec(x, WATER_TOP, z), euler=yaw(heading))


def dolphins(row, course):
    """Two of every three sunny and rainy courses: a pair leaping beside the first jump's landing. The snow's
    water is ice."""
    if row["environment"] == "snow" or row["index"] % 3 == 2 or not course.ramps:
        return []
    x, z, heading, length = course.ramps[0]
    along = Cursor(x, z, heading)
    pod = []
    for k, (ahead, aside, delay) in enumerate(((length / 2 + 4.0, DECK_WIDTH / 2 + 16.0, 0.0),
                                                (length / 2 + 8.0, DECK_WIDTH / 2 + 21.0, 0.6))):
        dx, dz = along.point(ahead, aside)
        pod.append(dolphin(f"Dolphin{k}", dx, dz, heading, delay))
    return pod


def pillar_objects(course, look):
    objects = []
    for x, z, heading, length, width in course.decks:
        along = Cursor(x, z, heading)
        offset = -length / 2 + 6.0
        while offset < length / 2 - 4.0:
            for side in (-1, 1):
                px, pz = along.point(offset, side * (width / 2 - 1.0))
                objects.append(obj(f"Pillar{len(objects)}", [mesh("box", (1.2, DECK_TOP - 1.0, 1.2), look["pillar"])],
                                   position=vec(px, (DECK_TOP - 1.0) / 2 - 0.5, pz)))
            offset += 36.0
    for curve in course.banked:
        for t in (0.25, 0.75):  # two pairs under each quarter circle, where it leans
            for corner in section(curve, t)[2:]:
                x, z = curve.point(t)
                px, pz = x + (corner[0] - x) * 0.85, z + (corner[2] - z) * 0.85
                height = corner[1] + 0.5
                objects.append(obj(f"Pillar{len(objects)}", [mesh("box", (1.2, height, 1.2), look["pillar"])],
                                   position=vec(px, height / 2 - 0.5, pz)))
    return objects


def barrier_row(index, x, z, heading):
    """Light blocks standing across the deck; the vehicle knocks them off."""
    blocks = []
    count = 4
    width = DECK_WIDTH / count - 0.3
    across = Cursor(x, z, heading)
    for b in range(count):
        bx, bz = across.point(0.0, -DECK_WIDTH / 2 + (b + 0.5) * DECK_WIDTH / count)
        blocks.append(obj(f"Barrier{index}_{b}", [
            {"type": "RigidBody", "mass": 15},
            box_collider((width, 1.1, 0.4)),
            mesh("box", (width, 1.1, 0.4), "#ffffff", texture="kerb-striped", tiling=1.2)],
            tag="barrier", position=vec(bx, DECK_TOP + 0.56, bz), euler=yaw(heading)))
    return blocks


def nitro_pickup(index, x, z):
    return obj(f"Nitro{index}", [
        box_collider((4.0, 3.0, 3.0), (0, 1.5, 0), trigger=True),
        mesh("cylinder", (1.0, 1.4, 1.0), "#39d0ff", unlit=True)],
        [obj("FireMobile", [{"type": "ParticleEmitter", "preset": "sparks", "rate": 25, "area": [0.4, 0.2, 0.4]}],
             position=[0, 1.0, 0])],
        tag="nitro", position=vec(x, DECK_TOP + 0.9, z))


def placed(zone_object, heading):
    zone_object["euler"] = yaw(heading)
    return zone_object


def zone_objects(course):
    objects = []
    for i, (kind, x, z, heading, tag) in enumerate(course.zones):
        if kind in ZONE_NAMES:
            name, zone_tag, colour = ZONE_NAMES[kind]
            width = CORNER if kind == "heading" else DECK_WIDTH
            objects.append(placed(trigger_zone(f"{name}{i}", zone_tag or tag, (x, DECK_TOP, z), (width, ZONE_HEIGHT, 3.0),
                                               colour), heading))
        elif kind == "stunt":
            objects.append(placed(trigger_zone(f"StuntZone{i}", "stunt", (x, DECK_TOP + RAMP_RISE, z), (DECK_WIDTH, 6.0, 2.0)),
                                  heading))
        elif kind == "barrier":
            objects.extend(barrier_row(i, x, z, heading))
        elif kind == "nitro":
            objects.append(nitro_pickup(i, x, z))
    for i, (x, z, heading) in enumerate(course.checkpoints):
        objects.append(obj(f"CheckPoint{i}", [
            box_collider((DECK_WIDTH, ZONE_HEIGHT, 6.0), (0, ZONE_HEIGHT / 2, 0), trigger=True),
            mesh("box", (DECK_WIDTH, 0.04, 1.0), "#ffd60a", castShadows=False, unlit=True)],
            [obj("Hoop", [mesh("cylinder", (0.4, ZONE_HEIGHT, 0.4), "#ffd60a")], position=[-DECK_WIDTH / 2, ZONE_HEIGHT / 2, 0]),
             obj("Hoop2", [mesh("cylinder", (0.4, ZONE_HEIGHT, 0.4), "#ffd60a")], position=[DECK_WIDTH / 2, ZONE_HEIGHT / 2, 0])],
            tag="CheckPoint", position=vec(x, DECK_TOP + 0.3, z), euler=yaw(heading)))
    return objects


def finish_objects(course):
    x, z, heading = course.finish
    view = Cursor(x, z, heading)
    vx, vz = view.point(14.0, 9.0)
    return [
        obj("FinishZone", [box_collider((DECK_WIDTH, ZONE_HEIGHT, 6.0), (0, ZONE_HEIGHT / 2, 0), trigger=True)],
            tag="stuntfinalposition", position=vec(x, DECK_TOP, z), euler=yaw(heading)),
        obj("FinishArch", [], [
            obj("PostL", [mesh("box", (0.6, 6.0, 0.6), "#1b1b1b")], position=[-DECK_WIDTH / 2 - 0.4, 3.0, 0]),
            obj("PostR", [mesh("box", (0.6, 6.0, 0.6), "#1b1b1b")], position=[DECK_WIDTH / 2 + 0.4, 3.0, 0]),
            obj("Banner", [mesh("box", (DECK_WIDTH + 1.4, 1.2, 0.3), "#ffffff", texture="kerb-striped", tiling=1.2)],
                position=[0, 6.2, 0]),
            obj("Line", [mesh("box", (DECK_WIDTH, 0.03, 1.2), "#ffffff", texture="kerb-striped", tiling=1.2, unlit=True)],
                position=[0, 0.02, 0])], position=vec(x, DECK_TOP, z), euler=yaw(heading)),
        # Where the finish cutscene's camera watches the vehicle arrive from.
        obj("CutsceneView", [], position=vec(vx, DECK_TOP + 5.0, vz), euler=vec(18.0, heading + 213.0, 0.0)),
    ]


def surroundings(course, look):
    min_x, max_x, min_z, max_z = course.bounds()
    cx, cz = (min_x + max_x) / 2, (min_z + max_z) / 2
    width, length = max_x - min_x + 420, max_z - min_z + 200
    objects = [
        obj("Water", [mesh("box", (width, 0.2, length), look["water"], castShadows=False),
                      box_collider((width, 0.6, length), (0, 0.2, 0), trigger=True)], tag="water", position=vec(cx, 0, cz)),
        obj("SeaFloor", [box_collider((width, 1.0, length))], position=vec(cx, -6.0, cz)),
        # Everything under the track that a fall reaches.
        obj("stuntfailshow", [box_collider((width, 5.0, length), trigger=True)], tag="stuntfail", position=vec(cx, 2.5, cz)),
    ]
    for side, edge in (("L", min_x - 70), ("R", max_x + 70)):
        sign = -1 if side == "L" else 1
        objects.append(obj(f"Shore{side}", [mesh("box", (60, 1.0, length), look["shore"])], position=vec(edge, 0.3, cz)))
        objects.append(obj(f"Land{side}", [mesh("box", (160, 6.0, length), look["shore_far"])],
                           position=vec(edge + sign * 110, 2.0, cz)))
    return objects


def scenery(course):
    """Turning hoops beside the checkpoints."""
    hoops = []
    for i, (x, z, heading) in enumerate(course.checkpoints):
        side = -1 if i % 2 else 1
        hx, hz = Cursor(x, z, heading).point(10.0, side * (DECK_WIDTH / 2 + 6.0))
        hoops.append(obj(f"Tube{i}", [mesh("cylinder", (3.0, 0.5, 3.0), "#ff4d6d"), {"type": "TubeRotation"}],
                         position=vec(hx, DECK_TOP + 4.0, hz), euler=[0, heading, 90]))
    return hoops


def weather(look):
    if not look["weather"]:
        return []
    emitter = {"type": "ParticleEmitter", "preset": look["weather"], "area": [26, 10, 26]}
    emitter["rate"] = 900 if look["weather"] == "rain" else 300
    return [obj("Weather", [emitter])]


def route_object(course):
    points = [obj(f"P{i}", position=vec(x, DECK_TOP, z)) for i, (x, z, _) in enumerate(course.route)]
    return obj("Route", [{"type": "StuntCourseRoute", "speeds": [round(v, 2) for _, _, v in course.route]}], points)


def course_template(row, course):
    look = LOOKS[row["environment"]]
    info = {"type": "StuntCourseInfo", "environment": look["environment"], "LevelTime": level_time(course),
            "Reward": row["reward"], "gripScale": row["grip"],
            "title": f"{look['title']} {row['index'] + 1}"}
    children = [
        obj("Track", [], deck_objects(course, look) + banked_objects(course, look) + ramp_objects(course, look)),
        obj("Pillars", [], pillar_objects(course, look)),
        obj("Zones", [], zone_objects(course)),
        obj("Finish", [], finish_objects(course)),
        obj("Surroundings", [], surroundings(course, look)),
        obj("Scenery", [], scenery(course) + jump_boards(course) + dolphins(row, course)),
        route_object(course),
    ] + weather(look)
    return obj(f"Course_{row['environment']}_{row['index']:02d}", [info], children)


def course_length(course):
    return math.ceil(course.distance)
