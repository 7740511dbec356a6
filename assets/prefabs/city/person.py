"""A person made of the engine's shapes (head, body, arms, legs) with a walk cycle
on the animator: legs and arms swing while the float "speed" is above a stroll,
and the figure stands still otherwise. The walking driver, the valet, the
traffic car's driver and the dancer are this figure in their own colours."""

from city_common import *  # noqa: F401,F403

STRIDE = 0.6   # s for one step
SWING = 28     # degrees a leg swings forward and back


def limb(name, x, y, size, colour):
    """A limb hanging from its joint at (x, y): the joint turns, the shape hangs below it."""
    return obj(name, children=[obj("Shape", [mesh("box", size, colour)], position=vec(0, -size[1] / 2, 0))],
               position=vec(x, y, 0))


def figure(shirt, trousers, skin="#e0b894", hat=None):
    parts = [
        obj("Body", [mesh("capsule", (0.5, 0.75, 0.32), shirt)], position=vec(0, 1.22, 0)),
        obj("Head", [mesh("sphere", (0.3, 0.32, 0.3), skin)], position=vec(0, 1.8, 0)),
        limb("ArmL", -0.32, 1.52, (0.12, 0.62, 0.14), shirt),
        limb("ArmR", 0.32, 1.52, (0.12, 0.62, 0.14), shirt),
        limb("LegL", -0.12, 0.86, (0.16, 0.84, 0.18), trousers),
        limb("LegR", 0.12, 0.86, (0.16, 0.84, 0.18), trousers),
    ]
    if hat:
        parts.append(obj("Hat", [mesh("cylinder", (0.34, 0.12, 0.34), hat)], position=vec(0, 2.0, 0)))
    return obj("Model", children=parts)


def walk_animator():
    half = STRIDE / 2

    def swing(sign):
        return [[0, [sign * SWING, 0, 0]], [r(half), [-sign * SWING, 0, 0]], [STRIDE, [sign * SWING, 0, 0]]]

    def still():
        return [[0, [0, 0, 0]]]

    tracks_walk, tracks_idle = [], []
    for limb_name, sign in (("LegL", 1), ("LegR", -1), ("ArmL", -0.8), ("ArmR", 0.8)):
        tracks_walk.append({"path": "Model/" + limb_name, "property": "rotation", "keys": swing(sign)})
        tracks_idle.append({"path": "Model/" + limb_name, "property": "rotation", "keys": still()})
    return {"type": "Animator",
            "parameters": [{"name": "speed", "type": "float", "default": 0}],
            "states": [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"}],
            "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"float": "speed", "greater": 0.2}]},
                            {"from": "Walk", "to": "Idle", "conditions": [{"float": "speed", "less": 0.2}]}],
            "clips": [{"name": "idle", "length": 0.5, "loop": True, "tracks": tracks_idle},
                      {"name": "walk", "length": STRIDE, "loop": True, "tracks": tracks_walk}]}


def dance_animator():
    """Arms up and down and a sway: the fined driver's dance."""
    beat = 0.5
    arms = [[0, [0, 0, 150]], [beat, [0, 0, 30]], [2 * beat, [0, 0, 150]]]
    return {"type": "Animator", "enabled": False,
            "states": [{"name": "Dance", "clip": "dance"}],
            "clips": [{"name": "dance", "length": 2 * beat, "loop": True, "tracks": [
                {"path": "Model/ArmL", "property": "rotation", "keys": [[t, [0, 0, -a[2]]] for t, a in arms]},
                {"path": "Model/ArmR", "property": "rotation", "keys": arms},
                {"path": "Model", "property": "rotation", "keys": [[0, [0, -15, 0]], [beat, [0, 15, 0]], [2 * beat, [0, -15, 0]]]},
            ]}]}
