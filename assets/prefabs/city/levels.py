"""The city level scenes (assets/scenes/levelN.json): each places the shared city
(city/city_map) and gives its route from the levels table: the objectives, guide
chevrons from each target to the next (only the next target's show, see the
RouteGuide component), the route on the minimap and the map's camera framed on
it, the waypoints of the scenario autopilot, the time, the reward, the objective
and the look of the day. An episode level ends with its episode's parts
(fine_episode, hotel_episode) in place of the final stop."""

import math
import os

from city_common import *  # noqa: F401,F403
from districts import DISTRICT_NAMES, district_of
from fine_episode import FineEpisode
from hotel_episode import HotelEpisode
from hud_template import GOLD, HUD_DIALOGS, Fill, button, text_set
from levels_table import CARS_DRIVE, LEVELS, reward
from minimap import MapFrame
from route_objectives import chevrons_along
from route_checks import estimated_seconds
from routes import route_of
from traffic_cars import traffic

ENVIRONMENTS = {
    "day": {"sky": [0.45, 0.66, 0.92], "horizon": [0.78, 0.86, 0.95], "ambient": [0.4, 0.41, 0.44],
            "fog": {"start": 140, "end": 520}},
    "night": {"sky": [0.02, 0.03, 0.08], "horizon": [0.08, 0.1, 0.18], "ambient": [0.16, 0.17, 0.24],
              "fog": {"color": [0.05, 0.06, 0.11], "start": 60, "end": 300}, "night": True},
    "rain": {"sky": [0.3, 0.33, 0.38], "horizon": [0.44, 0.47, 0.51], "ambient": [0.27, 0.28, 0.31],
             "fog": {"color": [0.36, 0.39, 0.43], "start": 25, "end": 190}, "wet": 0.75},
}
SUN = {"day": 0.9, "night": 0.12, "rain": 0.45}


def level_time(route, slack):
    return int(math.ceil(estimated_seconds(route) * slack / 5.0) * 5)


# The targets that take a passenger or end the level, shown one after the other; the valet's
# garage is shown by the key's hand-over instead.
SERVED = ("stop", "final", "fine", "hotel")


def stop_names(route):
    return [t[5] for t in route.targets if t[0] in ("stop", "final")]


def destination(route):
    """Where the level's buses are bound, on their signs: the last stop, the hotel."""
    last = route.targets[-1]
    return next(t for t in route.targets if t[0] == "hotel")[5] if last[0] == "valet" else last[5]


def district_at(target):
    return DISTRICT_NAMES[district_of(*block_of(target[2]))]


def objective_text(route):
    names = stop_names(route)
    last = route.targets[-1]
    place = district_at(last)
    stops = ", ".join(names)
    if last[0] == "fine":
        if names:
            return Fill("episode.stops_then_a_car_is_parked", stops=stops, stop=last[5], place=place)
        return Fill("episode.a_car_is_parked", stop=last[5], place=place)
    if last[0] == "valet":
        hotel = next(t for t in route.targets if t[0] == "hotel")
        if names:
            return Fill("episode.stops_then_guests_for_the_hotel", stops=stops, hotel=hotel[5], place=district_at(hotel))
        return Fill("episode.guests_for_the_hotel", hotel=hotel[5], place=district_at(hotel))
    if len(names) == 1:
        return Fill("hud.objective_final_only", final=names[0], place=place)
    return Fill("hud.objective_route", stops=", ".join(names[:-1]), final=names[-1], place=place)


def block_of(point):
    i = min(5, max(0, int(point[0] // BLOCK)))
    j = min(5, max(0, int(point[1] // BLOCK)))
    return i, j


def clock(seconds):
    whole = int(seconds)
    return "%d : %02d" % (whole // 60, whole % 60)


def door_button(name, stop_path):
    # Above the speed gauge, clear of it.
    b = button(name, (0.5, 0), (0, 300), (320, 100), stop_path + ":ParkingPositionScript", "DoorOpenButtonClicked",
               "Open doors", GOLD, 36, active=False, click=True)
    # The bus's own doors open with it.
    next(c for c in b["components"] if c["type"] == "Button")["onClick"].append(
        {"target": "InputController:BusDoors", "method": "OpenDoors"})
    return b


def guide_path(name, points, heights, frame):
    """The way from one target to the next: chevrons every 7 m on the road, and on the minimap the
    leg highlighted and a ring on the target."""
    chevrons = chevrons_along(points, heights)
    return obj(name, children=chevrons + frame.leg(points))


class LevelScene:
    def __init__(self, number, solids=()):
        start, heading, steps, look, density, slack, episode = LEVELS[number]
        self.number = number
        self.look = look
        self.density = density
        self.episode = episode
        self.route = route_of(start, heading, steps)
        self.time = level_time(self.route, slack)
        self.reward = reward(number)
        kinds = [t[0] for t in self.route.targets]
        if episode != ("fine" if "fine" in kinds else "hotel" if "hotel" in kinds else None):
            raise ValueError("level %d: the route's episode is not the table's %r" % (number, episode))
        self.fine = FineEpisode(self.route.targets[-1], self.route, solids) if episode == "fine" else None
        self.hotel = HotelEpisode(*self.route.targets[-2:]) if episode == "hotel" else None
        self.parts = self.fine or self.hotel

    def objects(self):
        route = self.route
        points3 = route.points3()
        start = route.points[0]
        direction = start_direction(route)
        served = [t for t in route.targets if t[0] in SERVED]
        frame = MapFrame(route.points)
        self.frame = frame
        checkpoints, objectives, guides, guide_refs, stop_marks = [], [], [], [], []
        previous = 0
        door_buttons = []
        for k, target in enumerate(route.targets):
            kind, name, (x, z), heading, index = target[:5]
            yaw = heading_of(HEADING_VECTORS[heading])
            span = route.points[previous:index + 1]
            heights = [h for _, h, _ in points3[previous:index + 1]]
            previous = index
            guide = guide_name(k)
            path = guide_path(guide, span, heights, frame)
            if kind != "valet":
                guides.append(path)
                guide_refs.append("GuidePaths/" + guide)
            if kind == "checkpoint":
                checkpoints.append({"template": "city/checkpoint", "name": name, "position": vec(x, heights[-1], z),
                                    "euler": [0, yaw, 0],
                                    "set": {":CheckPointScript.checkpointpath": "GuidePaths/" + guide}})
                continue
            stop_marks.append(frame.stop_mark("Mark" + name, (x, z), kind in ("final", "fine", "valet")))
            active = served[0] is target
            if kind == "fine":
                objectives.append(dict(self.fine.objective(), active=active))
                continue
            if kind == "hotel":
                objectives.append(self.hotel.hotel_bay("GuidePaths/" + guide, active))
                continue
            if kind == "valet":
                # Its guide is its own, shown with it by the key's hand-over.
                objectives.append(self.hotel.garage_bay(path))
                guide_refs.append("Objectives/%s/parking path" % name)
                continue
            later = [t for t in served if route.targets.index(t) > k]
            entry = {"template": "city/final_stop" if kind == "final" else "city/bus_stop", "name": name,
                     "position": vec(x, 0, z), "euler": [0, yaw, 0], "active": active}
            if kind == "stop":
                button = "DoorOpenButton%d" % (len(door_buttons) + 1)
                door_buttons.append(door_button(button, "Objectives/" + name))
                entry["set"] = {":ParkingPositionScript.OpenGateButton": "Canvas/" + button,
                                ":ParkingPositionScript.FinalPosition": "Objectives/" + later[0][1]}
            objectives.append(entry)
        systems = {"GameManager:GameplayScript.LevelTime": self.time,
                   "GameManager:GameplayScript.LevelReward": self.reward,
                   "Sun:Light.intensity": SUN[self.look]}
        camera = {"template": "city/main_camera", "name": "MainCamera",
                  "position": vec(start[0] - direction[0] * 15, 6.5, start[1] - direction[1] * 15),
                  "euler": [14, heading_of(direction), 0]}
        if self.look == "rain":
            camera["children"] = [rain()]
        canvas_set = dict(text_set("ObjectiveDialog/Panel/ObjectiveText", objective_text(route)),
                          **{"TimePanel/TimeText:Text.text": clock(self.time)})
        if self.parts:
            canvas_set.update(self.parts.canvas_set())
            door_buttons += self.parts.canvas()
        # Without the level's traffic the episode's cars drive alone.
        density = self.density if self.number in CARS_DRIVE or not self.fine else 0.0
        return [
            {"template": "city/level_systems", "name": "LevelSystems", "set": systems},
            camera,
            {"template": "city/bus_group", "name": "Cars", "position": vec(start[0], 0.1, start[1]),
             "euler": [0, heading_of(direction), 0], "set": route_signs(self.number, destination(route))},
            {"template": "city/bus_marker", "name": "BusMarker", "scale": [frame.marker_scale()] * 3},
            frame.camera(),
            {"template": "city/hud", "name": "Canvas", "set": canvas_set, "children": door_buttons,
             "childrenBefore": HUD_DIALOGS},
            {"template": "city/city_map", "name": "CityRoot"},
            {"template": "city/traffic_lanes", "name": "TrafficLanes", "set": {":TrafficLanes.density": density}},
            obj("Objectives", children=checkpoints + objectives),
            obj("GuidePaths", [{"type": "RouteGuide",
                                "targets": ["Objectives/" + t[1] for t in route.targets],
                                "guides": guide_refs,
                                "stopMarks": ["RouteMap/Stops/" + m["name"] for m in stop_marks]}], guides),
            obj("RouteMap", children=[obj("Line", children=frame.route_line(route.points)),
                                      obj("Stops", children=stop_marks)]),
            obj("Route", [{"type": "RouteWaypoints"}],
                [obj("P%02d" % i, position=vec(x, y, z)) for i, (x, y, z) in enumerate(points3)]),
        ] + self.episode_objects()

    def episode_objects(self):
        if self.fine:
            return self.fine.objects()
        if self.hotel:
            return self.hotel.objects(lambda name, points: guide_path(name, points, [0.0] * len(points), self.frame))
        return []

    def traffic_objects(self):
        if self.fine:
            cars = traffic(cars=self.fine.traffic_cars())
            cars["components"][1]["trafficCars"] = self.fine.collider_paths()
            return [cars]
        return [traffic()] if self.number in CARS_DRIVE else []

    def scene(self):
        return {
            "comment": "City level %d. Generated by assets/prefabs/city/make_city.py; edit the script, not this file."
                       % self.number,
            "environment": ENVIRONMENTS[self.look],
            "objects": self.objects() + self.traffic_objects(),
        }

    def path(self):
        return os.path.join(SCENES, "level%d.json" % self.number)


def guide_name(k):
    """The guide path to the route's k-th target (from 0)."""
    return "GuidePath%d" % (k + 1)


def start_direction(route):
    a, b = route.points[0], route.points[1]
    length = math.dist(a, b)
    return ((b[0] - a[0]) / length, (b[1] - a[1]) / length)


def rain():
    """Rain falls round the driving camera wherever it goes."""
    return obj("Rain", [{"type": "ParticleEmitter", "preset": "rain", "rate": 900, "area": [26, 12, 26],
                         "maxParticles": 2500}], position=vec(0, 8, 10))


HEADING_VECTORS = {"N": (0, 1), "E": (1, 0), "S": (0, -1), "W": (-1, 0)}
