"""The hotel's valet that ends a level: the bus parks in the Grand Hotel's bay, the
driver gets out and walks round the bus to the valet by the hotel's door, hands the
key over (a short scene with its own camera) and the player, now the valet, drives
the bus round the corner into the "Hotel Garage" lay-by, which completes the level.

`HotelEpisode(hotel, valet, route)` gives the scene parts for a level whose route ends
with the targets ("hotel", "HotelBay", ...) and ("valet", "ValetBay", ...) of routes.py."""

import math

from city_common import *  # noqa: F401,F403
from city_stops import bay_along, bay_offset, stop_segment
from hud_template import CLICK, hotel_dialog, on_foot_button_bindings, valet_dialog
from on_foot import BUS_COUNT, ON_FOOT, WALKER, on_foot_controller, walker
from person import figure
from routes import HOLD_PAST

VALET_COLOURS = ("#8c2f39", "#1d2129", "#8c2f39")
# In a bay's own axes (x to the pavement, z ahead): the valet waits on the pavement past the front
# of the longest bus; the hand-over plays a little further on.
VALET_SPOT = (3.2, 9.0)
HAND_OVER = (3.2, 13.0)
# A bay's hold zone, round where the bus stands (HOLD_PAST on from the bay's middle): it holds the
# bus's enter/exit collider (front left of every bus, 2.6 m ahead of its centre) once the bus is
# within a metre of its place, straight in the bay, not while it still swings in.
HOLD_ZONE = ((2.4, 3.0, 6.0), (-1.0, 1.5, 5.9))
HOTEL_MARKER = "#8c2f3960"
GARAGE_MARKER = "#3ddc8460"
CARS = ["Cars/#%d" % i for i in range(BUS_COUNT)]
RING = "Canvas/ParkingRing:Image"


class Bay:
    """A named bay's frame: points in its own axes, its yaw."""

    def __init__(self, name):
        self.segment = stop_segment(name)
        self.along = bay_along(name)
        self.across = bay_offset(self.segment)
        self.yaw = heading_of(self.segment.direction)

    def at(self, across, along):
        return self.segment.point(self.along + along, self.across + across)


def hold_zone(name, bay, components, children, active=True):
    size, centre = HOLD_ZONE
    x, z = bay.at(0, HOLD_PAST)
    return obj(name, [box_collider(size, centre, trigger=True)] + components, children,
               position=vec(x, 0, z), euler=[0, bay.yaw, 0], active=active)


def marker(colour):
    """The bay's marking on the whole bay; the marker itself is where the bus stands."""
    return obj("Marker", children=[obj("Paint", [mesh("box", (BAY_WIDTH - 0.6, 0.02, BAY_LENGTH - 1.0), colour,
                                                      unlit=True, castShadows=False)], position=vec(0, 0.08, -HOLD_PAST))])


def in_bay(piece, origin, yaw_degrees):
    """A guide's piece laid out in the city's axes, as a child of a bay at `origin` turned `yaw_degrees`:
    where it stands (and turns) from the bay; a group without a place of its own undoes the bay's."""
    yaw = math.radians(yaw_degrees)
    c, s = math.cos(yaw), math.sin(yaw)

    def local(x, z):
        wx, wz = x - origin[0], z - origin[1]
        return (wx * c - wz * s, wx * s + wz * c)

    piece = dict(piece)
    if "position" in piece:
        x, y, z = piece["position"]
        lx, lz = local(x, z)
        piece["position"] = vec(lx, y, lz)
        euler = piece.get("euler", [0, 0, 0])
        piece["euler"] = [euler[0], r(euler[1] - yaw_degrees, 1), euler[2]]
    else:
        lx, lz = local(0.0, 0.0)
        piece["position"] = vec(lx, 0, lz)
        piece["euler"] = [0, r(-yaw_degrees, 1), 0]
    return piece


class HotelEpisode:
    def __init__(self, hotel, valet):
        self.hotel_target, self.valet_target = hotel, valet
        self.hotel = Bay(hotel[5])
        self.garage = Bay(valet[5])

    # --- the two bays, the level's last objectives ----------------------------------------

    def hotel_bay(self, guide, active):
        """The hotel's bay; `guide` is the path of the guide that leads to it."""
        return hold_zone(self.hotel_target[1], self.hotel, [{
            "type": "HotelParkingScript", "parkingimage": RING, "car": [c + ":RigidBody" for c in CARS],
            "parkingimageobject": "./Marker", "exitcarbutton": "Canvas/ExitBusButton", "hotelparkingpath": guide,
            "hotelparkingobjectivedialouge": "Canvas/HotelDialog", "parkingboypath": "ToValet"}],
            [marker(HOTEL_MARKER)], active)

    def garage_bay(self, guide):
        """The garage's bay with its own guide, hidden until the valet takes over: a bus parked there
        before the hotel completes nothing."""
        x, z = self.garage.at(0, HOLD_PAST)
        guide = dict(guide, name="parking path", children=[in_bay(c, (x, z), self.garage.yaw) for c in guide["children"]])
        return hold_zone(self.valet_target[1], self.garage, [{
            "type": "Hotelfinallparking", "parkingimage": RING, "car": CARS,
            "carcom": [c + "/CameraTarget" for c in CARS]}], [marker(GARAGE_MARKER), guide], active=False)

    # --- the valet, the hand-over and the way to them ----------------------------------------

    def objects(self, guide_path):
        """The root objects; `guide_path(name, points)` lays the chevrons to the valet."""
        valet = self.hotel.at(*VALET_SPOT)
        facing = r(self.hotel.yaw - 90, 1)   # towards the road, where the bus stands
        # From the bus's door round its front to the valet.
        to_valet = [self.hotel.at(-2.6, 2.6), self.hotel.at(-2.6, 8.0), self.hotel.at(VALET_SPOT[0] - 1.2, VALET_SPOT[1])]
        return [
            walker(),
            walker("Valet", VALET_COLOURS, position=vec(valet[0], 0, valet[1])),
            on_foot_controller(),
            dict(guide_path("ToValet", to_valet), active=False),
            obj("ValetWaiting", children=[figure(*VALET_COLOURS[:2], hat=VALET_COLOURS[2])],
                position=vec(valet[0], 0, valet[1]), euler=[0, facing, 0]),
            self.valet_zone(valet),
            self.hand_over(),
        ]

    def valet_zone(self, valet):
        return obj("ValetZone", [
            dict(box_collider((2.4, 2.0, 2.4), (0, 1.0, 0), trigger=True), enabled=False),
            {"type": "ParkingboyScript", "fakeparkingboy": "ValetWaiting", "parkingboyoriginal": "Valet",
             "myplayer": WALKER, "parkingboydialouge": "Canvas/ValetDialog", "parkingboycamerapivot": "Valet",
             "parkingboypath": "ToValet", "finalparkingpath": "Objectives/" + self.valet_target[1],
             "parkingboyoriginalcom": "Valet", "arrow": "./Arrow", "parkingcharacters": "HandOver",
             "parkingcamera": "HandOver/HandOverCamera", "maincamerahandle": "MainCamera",
             "businessmankey": "HandOver/Driver/Key", "valletboykey": "HandOver/Valet/Key"}],
            [obj("Arrow", [mesh("wedge", (1.2, 0.9, 1.2), "#f2c230", unlit=True)], position=vec(0, 3.0, 0),
                 euler=[180, 0, 0], active=False)], position=vec(valet[0], 0, valet[1]))

    def hand_over(self):
        def key():
            return obj("Key", [mesh("box", (0.12, 0.04, 0.2), "#f2c230", unlit=True)], position=vec(0.35, 1.0, 0.25),
                       active=False)
        x, z = self.hotel.at(*HAND_OVER)
        return obj("HandOver", children=[
            obj("Driver", children=[figure("#2d5fa8", "#23272e", hat="#1d2a44"), key()], position=vec(-0.6, 0, 0),
                euler=[0, 90, 0]),
            obj("Valet", children=[figure(*VALET_COLOURS[:2], hat=VALET_COLOURS[2]), key()], position=vec(0.6, 0, 0),
                euler=[0, -90, 0]),
            obj("HandOverCamera", [{"type": "Camera", "fieldOfView": 45, "farClip": 300, "depth": 2}],
                position=vec(-3.2, 2.2, -3.2), euler=[14, 45, 0]),
        ], position=vec(x, 0, z), euler=[0, self.hotel.yaw, 0], active=False)

    def canvas(self):
        return [hotel_dialog("Objectives/%s:HotelParkingScript" % self.hotel_target[1]),
                valet_dialog("ValetZone:ParkingboyScript")]

    def canvas_set(self):
        return dict(on_foot_button_bindings(ON_FOOT, WALKER + ":PlayerSitInCar", None), **{
            "EnterBusButton:Button.onClick": [{"target": WALKER + ":PlayerSitInCar", "method": "EnterButtonClicked"},
                                              {"target": "Valet:PlayerSitInCar", "method": "EnterButtonClicked"}, CLICK]})
