"""The traffic fine that ends a level: a car drives up the street ahead of the bus and
parks in a stop's bay; the bus pulls up behind it, STOP gets the driver out, the walk
to the car's driver's door opens the fine dialog, the ticket is written and the dance
dialog follows. A police car stands across the street with its lights flashing.

`FineEpisode(target, route)` gives the scene parts for a level whose route ends with
the target ("fine", "FineStop", ...) of routes.py."""

import math

from city_common import *  # noqa: F401,F403
from city_stops import bay_along, bay_offset, stop_segment
from hud_template import dance_dialog, fine_dialog, on_foot_button_bindings
from on_foot import ON_FOOT, WALKER, breakable_box, dancing_officer, fine_position, fined_driver, on_foot_controller, walker
from route_objectives import floating_arrow
from routes import FINE_PULL_UP
from streets import road_half
from traffic_lanes import lane_id, lane_offsets

CAR_IN_BAY = 9.6          # the parked car's centre from the bay's middle: at the bay's front
CAR_START = 4.0           # m along its lane where the car starts, at the stretch's first junction
# The car's stop zone reaches well behind it, so that every bus, short or long, standing behind
# the car in the bay has its door in the zone.
STOP_ZONE = ((7.0, 3.0, 17.0), (0, 1.5, -4.0))
POLICE_AHEAD = 6.0        # the police car stands across the street, a little ahead of the car
BOX_BEFORE = 40.0         # the crate on the road this far along the route before the bus pulls up
OFFENDER_COLOUR = "#d9a21b"


class FineEpisode:
    def __init__(self, target, route, solids):
        _, self.name, _, _, self.index, self.stop = target
        self.route = route
        self.solids = solids
        self.segment = stop_segment(self.stop)
        self.bay = bay_along(self.stop)
        self.across = bay_offset(self.segment)
        self.yaw = heading_of(self.segment.direction)

    def at(self, along, across=0.0):
        """A ground point `along` metres on from the bay's middle and `across` to the right of it."""
        return self.segment.point(self.bay + along, self.across + across)

    def car_at(self):
        return self.at(CAR_IN_BAY)

    # --- the cars ----------------------------------------------------------------------

    def offender(self):
        s = self.segment
        offsets = lane_offsets(s.axis, s.line)
        lane = lane_id(s.a, s.heading, len(offsets) - 1, len(offsets))
        x, z = self.car_at()
        zone_size, zone_centre = STOP_ZONE
        return {"template": "city/traffic_car", "name": "Offender",
                "set": {":TrafficDriver.startLane": lane, ":TrafficDriver.startDistance": CAR_START,
                        ":TrafficDriver.route": [lane], ":TrafficDriver.parks": True,
                        ":TrafficDriver.parkAt": vec(x, 0, z), ":BoxCollider.size": vec(*zone_size),
                        ":BoxCollider.center": vec(*zone_centre), "Body:MeshRenderer.color": OFFENDER_COLOUR}}

    def police_spot(self):
        """On the far pavement across the street, clear of its lights and trees."""
        s = self.segment
        across = -(road_half(s.axis, s.line) + 1.6) - self.across
        for ahead in (POLICE_AHEAD, POLICE_AHEAD + 5, POLICE_AHEAD - 5, POLICE_AHEAD + 10, POLICE_AHEAD - 10):
            x, z = self.at(ahead, across)
            if not any(abs(x - sx) < hx + 1.2 and abs(z - sz) < hz + 1.2 for sx, sz, hx, hz in self.solids):
                return x, z
        return self.at(POLICE_AHEAD, across)

    def police(self):
        x, z = self.police_spot()
        return {"template": "city/police_car", "name": "PoliceCar", "position": vec(x, 0, z),
                "euler": [0, heading_of((-self.segment.direction[0], -self.segment.direction[1])), 0]}

    def traffic_cars(self):
        return [self.offender(), self.police()]

    def collider_paths(self):
        return ["Traffic/Offender/Body:BoxCollider", "Traffic/PoliceCar/Body:BoxCollider"]

    # --- the objective and the people --------------------------------------------------------

    def objective(self):
        """Where the bus pulls up behind the car, with an arrow over the car."""
        x, z = self.at(-FINE_PULL_UP)
        arrow = floating_arrow("#ff5a4f")
        arrow["position"] = vec(0, 0, CAR_IN_BAY + FINE_PULL_UP)
        arrow["children"] = [c for c in arrow["children"] if c["name"] != "Beacon"]
        return obj(self.name, children=[arrow], position=vec(x, 0, z), euler=[0, self.yaw, 0])

    def door(self):
        """The car's driver's door, on its left."""
        return self.at(CAR_IN_BAY + 0.4, -1.6)

    def objects(self):
        door = self.door()
        driver = self.at(CAR_IN_BAY + 1.2, -2.2)
        box = self.box_point()
        return [
            walker(),
            on_foot_controller({"PlayerAnimator": "FinedDriver", "FakePoliceMan": "DancingOfficer",
                                "DanceDialog": "Canvas/DanceDialog", "Dancesound": "DanceMusic:AudioSource"}),
            obj("DanceMusic", [{"type": "AudioSource", "clip": "music_city", "loop": True, "playOnAwake": True,
                                "enabled": False}]),
            fine_position((door[0], 0, door[1]), "Canvas/ChallanDialog", "FinedDriver",
                          "Traffic/Offender/parking pathParent/Path"),
            fined_driver((driver[0], 0, driver[1]), r(self.yaw + 160, 1)),
            dancing_officer(),
            breakable_box(box),
        ]

    def box_point(self):
        """A crate in the bus's lane some way before the pull-up, on the route."""
        points = self.route.points[:self.index + 1]
        travelled = 0.0
        for a, b in zip(reversed(points[1:]), reversed(points[:-1])):
            travelled += math.dist(a, b)
            if travelled >= BOX_BEFORE:
                return b
        return points[0]

    def canvas(self):
        return [fine_dialog(ON_FOOT), dance_dialog(ON_FOOT)]

    def canvas_set(self):
        return on_foot_button_bindings(ON_FOOT, WALKER + ":PlayerSitInCar", "Traffic/Offender:TrafficStop")

