"""A level's route: lane waypoints with turns, stops, checkpoints and guide paths."""

import math

from small_city_common import *  # noqa: F401,F403
from route_objectives import chevrons_along

class Route:
    """A level's route: lane waypoints with turns, stops, checkpoints and guide paths."""

    def __init__(self, start, direction):
        self.points = [start]
        self.direction = direction
        self.objectives = []     # objects of the scene
        self.scenery = []        # lay-bys and shelters
        self.guides = []
        self.pending_guide = [start]

    def lane_point(self, road_line_point, direction):
        # Right-hand traffic: the lane is to the right of the road centre.
        right = (direction[1], -direction[0])
        return (road_line_point[0] + right[0] * LANE, road_line_point[1] + right[1] * LANE)

    def straight_to(self, point):
        self.points.append(point)
        self.pending_guide.append(point)

    def turn(self, crossing, new_direction):
        """A turn at the crossing centre, as a smooth curve from the lane in to the lane out."""
        d1, d2 = self.direction, new_direction
        entry_line = (crossing[0] - d1[0] * 9.0, crossing[1] - d1[1] * 9.0)
        exit_line = (crossing[0] + d2[0] * 9.0, crossing[1] + d2[1] * 9.0)
        a = self.lane_point(entry_line, d1)
        b = self.lane_point(exit_line, d2)
        # The corner where the two lane lines meet is the curve's control point.
        lane_in = self.lane_point(crossing, d1)
        lane_out = self.lane_point(crossing, d2)
        control = (lane_out[0] if d1[0] == 0 else lane_in[0], lane_in[1] if d1[0] == 0 else lane_out[1])
        self.straight_to(a)
        for k in range(1, 6):
            t = k / 6.0
            x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * control[0] + t * t * b[0]
            z = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * control[1] + t * t * b[1]
            self.straight_to((x, z))
        self.straight_to(b)
        self.direction = d2

    def bay_centre(self, road_point):
        right = (self.direction[1], -self.direction[0])
        return (road_point[0] + right[0] * BAY_OFFSET, road_point[1] + right[1] * BAY_OFFSET)

    def checkpoint(self, name, along):
        """A gate across the road at the lane point `along`; the guide path so far leads to it."""
        d = self.direction
        right = (d[1], -d[0])
        centre = (along[0] - right[0] * LANE, along[1] - right[1] * LANE)
        self.straight_to(along)
        guide = "GuidePath" + name[len("Checkpoint"):]
        self.guides.append(self.guide_path(guide, self.pending_guide))
        self.pending_guide = [along]
        self.objectives.append({"template": "city/checkpoint", "name": name, "position": vec(centre[0], 0, centre[1]),
                                "euler": [0, heading_of(d), 0], "set": {":CheckPointScript.checkpointpath": guide}})

    def stop(self, name, road_point, template, active, extra_set, approach=26.0):
        """A stop in a lay-by beside `road_point`: the route turns in `approach` m before it and out 12 m after."""
        bay = self.bay_centre(road_point)
        d = self.direction
        self.straight_to(self.lane_point((road_point[0] - d[0] * approach, road_point[1] - d[1] * approach), d))
        self.straight_to(bay)
        after_lane = self.lane_point((road_point[0] + d[0] * 12, road_point[1] + d[1] * 12), d)
        self.points.append(after_lane)
        self.pending_guide = [after_lane]
        entry = {"template": template, "name": name, "position": vec(bay[0], 0, bay[1]),
                 "euler": [0, heading_of(d), 0], "active": active, "set": extra_set}
        self.objectives.append(entry)
        sign = "#3ddc84" if template == "city/final_stop" else "#f2c230"
        self.scenery.append({"template": "city/small_bus_bay", "name": name + "Bay", "position": vec(bay[0], 0, bay[1]),
                             "euler": [0, heading_of(d), 0], "set": {"Shelter/Sign:MeshRenderer.color": sign}})
        return bay

    @staticmethod
    def guide_path(name, points):
        """Chevrons on the road every few metres, over a faint line that the minimap shows as the route."""
        lines = []
        for i, ((x0, z0), (x1, z1)) in enumerate(zip(points, points[1:])):
            length = math.hypot(x1 - x0, z1 - z0)
            if length < 1e-3:
                continue
            d = ((x1 - x0) / length, (z1 - z0) / length)
            lines.append(obj("Line%d" % i, [mesh("box", (1.4, 0.005, length + 1.4), "#ffe14d70", unlit=True,
                                                 castShadows=False)],
                             position=vec((x0 + x1) / 2, 0.026, (z0 + z1) / 2), euler=[0, heading_of(d), 0]))
        chevrons = [obj("MapLine", children=lines)]
        chevrons += chevrons_along(points, [0] * len(points), len(chevrons))
        return obj(name, children=chevrons)

    def waypoints(self):
        return obj("Route", [{"type": "RouteWaypoints"}],
                   [obj("P%02d" % i, position=vec(x, 0, z)) for i, (x, z) in enumerate(self.points)])
