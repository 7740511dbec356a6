"""The on-foot episodes' scene parts: the walking driver, the level's on-foot
controller with one exit point and lock per bus of "Cars", and the traffic fine's
people (the fined driver with the ticket, the dancing officer) and its place."""

from city_common import *  # noqa: F401,F403
from person import dance_animator, figure, walk_animator

BUS_COUNT = 10
WALKER = "Driver"
ON_FOOT = "OnFoot:ExitCarScript"
SIT_CAR_ZONE = ((1.4, 2.2, 2.6), (-1.85, 1.1, 2.6))   # size, centre: outside the driver's door (front left)
EXIT_POINT = (-2.4, 0.0, 2.6)


def bus_door_parts():
    """Children of each bus: its enter/exit collider and where the driver stands on getting out."""
    size, centre = SIT_CAR_ZONE
    return [obj("SitCar", [box_collider(size, (0, 0, 0), trigger=True)], tag="sitcar", position=vec(*centre)),
            obj("ExitPoint", position=vec(*EXIT_POINT))]


def walker():
    """The driver on foot: hidden until the exit button; walks by the joystick, boards by the enter button."""
    return obj(WALKER, [
        {"type": "RigidBody", "isKinematic": True, "useGravity": False, "mass": 75},
        {"type": "CapsuleCollider", "radius": 0.35, "height": 1.9, "center": [0, 0.95, 0]},
        {"type": "WalkingDriver", "joystick": "Canvas/Joystick:Joystick"},
        walk_animator(),
        {"type": "PlayerSitInCar", "carCom": ["Cars/#%d" % i for i in range(BUS_COUNT)], "player": ".",
         "enterCarButton": "Canvas/EnterBusButton", "joystick": "Canvas/Joystick", "exitButton": "Canvas/ExitBusButton"},
    ], [
        figure("#2d5fa8", "#23272e", hat="#1d2a44"),
        obj("Reach", [{"type": "SphereCollider", "radius": 1.4, "isTrigger": True, "center": [0, 1.0, 0]}]),
        obj("ChallanMarker", [box_collider((0.7, 0.4, 0.7), (0, 0, 0), trigger=True)], tag="challan",
            position=vec(0, 1.0, 0)),
    ], active=False)


def on_foot_controller(extra=None):
    fields = {
        "type": "ExitCarScript",
        "playerPos": ["Cars/#%d/ExitPoint" % i for i in range(BUS_COUNT)],
        "carKinematic": ["Cars/#%d:RigidBody" % i for i in range(BUS_COUNT)],
        "player": WALKER, "playerCom": WALKER, "joystick": "Canvas/Joystick", "MyJoystick": "Canvas/Joystick",
        "exitCarButton": "Canvas/ExitBusButton", "speedmeter": "Canvas/SpeedMeter", "GPsound": "GPSound:AudioSource",
        "DanceDialog": "Canvas/DanceDialog",
    }
    fields.update(extra or {})
    return obj("OnFoot", [fields])


def fined_driver(position, yaw):
    """The fined driver beside the car's door, shown once the ticket is written; holds the ticket ("Tobur")."""
    ticket = obj("Tobur", [mesh("box", (0.22, 0.3, 0.03), "#f4f1e8")], position=vec(0.38, 1.05, 0.2))
    return obj("FinedDriver", [walk_animator()], [figure("#c0392b", "#3b3f46"), ticket],
               position=vec(*position), euler=[0, yaw, 0], active=False)


def dancing_officer():
    return obj("DancingOfficer", [dance_animator()], [figure("#1f3f7a", "#1d2129", hat="#111827")], active=False)


def fine_position(position, dialog, character, path):
    return obj("FinePosition", [box_collider((1.8, 2.0, 1.8), (0, 1.0, 0), trigger=True),
                                {"type": "ChallanPositionScript", "challandialouge": dialog,
                                 "passengercharacter": character, "parkingpath": path}],
               position=vec(*position))


def breakable_box(at):
    """A crate on the road that the bus bursts, with a moment of slow motion."""
    pieces = [obj("Piece%d" % i, [mesh("box", (0.55, 0.55, 0.55), "#a0703c")],
                  position=vec(-0.3 + 0.6 * (i % 2), 0.3 + 0.6 * (i // 4), -0.3 + 0.6 * ((i // 2) % 2)))
              for i in range(8)]
    shards = [obj("Shard%d" % i, [mesh("box", (0.25, 0.08, 0.3), "#8a5a2b")],
                  position=vec(-1.2 + 0.6 * i, 0.05 + 0.2 * (i % 3), 0.4 * ((-1) ** i))) for i in range(5)]
    return obj("BreakableBox", [box_collider((1.6, 1.4, 1.6), (0, 0.7, 0), trigger=True),
                                {"type": "boxdetector", "boxpieces": ["./Pieces/Piece%d" % i for i in range(8)],
                                 "particles": "./Burst"}],
               [obj("Pieces", children=pieces), obj("Burst", children=shards, active=False)],
               position=vec(at[0], 0, at[1]))
