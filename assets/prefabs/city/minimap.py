"""The minimap: a plan of the city seen from straight above by an orthographic
camera in the top right corner of the screen, framed on the whole route of the
level. Everything the map shows is drawn on its own layer (MAP_LAYER), which
only the map's camera draws: the plan of the streets and districts, the whole
route, the leg to the next target with its ring, the stops still to come and
the bus's arrow. The driving camera never sees any of it, and the map never
draws the city's own meshes.

All marks are flat and unlit, one above the other (the plan lowest, the bus's
arrow on top), so they read the same by day, at night and in rain."""

import math

from city_common import *  # noqa: F401,F403
from districts import DISTRICT_MAP, block_bounds, district_of
from streets import (CANAL_WIDTH, CANAL_Z, ROUNDABOUT_ISLAND, ROUNDABOUT_REACH, arms, is_roundabout,
                     junctions, reach, road_half, segments)

MAP_LAYER = 8
MAP_MASK = 1 << MAP_LAYER

# Where the map's camera draws (fractions of the screen, as the HUD's frame round it).
VIEWPORT_POSITION = (0.775, 0.64)
VIEWPORT_SIZE = (0.205, 0.33)
# Width over height of the map's picture on the game's 16:9 reference screen.
ASPECT = VIEWPORT_SIZE[0] * 16.0 / (VIEWPORT_SIZE[1] * 9.0)
CAMERA_HEIGHT = 300.0
MARGIN = 30.0            # metres of city shown round the route
SMALLEST_FRAME = 70.0    # half height in metres: short routes are not blown up past this

# Heights of the marks above the ground, lowest first.
PLAN_Y, ROAD_Y, WATER_Y, ROUTE_Y, LEG_Y, STOP_Y, RING_Y, ARROW_Y = 0.2, 0.4, 0.5, 1.0, 1.5, 2.0, 2.5, 60.0

BACKGROUND = [0.13, 0.17, 0.15, 1]
DISTRICT_COLOURS = {"P": "#4e8a4a", "O": "#a58d6f", "S": "#7f9a58", "H": "#b0806c", "R": "#86a86c",
                    "D": "#7c8594", "I": "#6f7f8c", "T": "#a39276"}
ROAD = "#e4dfd3"
WATER = "#3b78a8"
ROUTE = "#2f7fd6"
LEG = "#ffd21f"
RING = "#ffd21fe0"
STOP_EDGE = "#ffffff"
STOP_FILL = "#2f7fd6"
FINAL_FILL = "#3ddc84"


def flat(name, centre, size_x, size_z, y, colour, shape="box", yaw=0.0):
    """A flat unlit mark on the map's layer."""
    return obj(name, [mesh(shape, (size_x, 0.05, size_z), colour, unlit=True, castShadows=False, layer=MAP_LAYER)],
               position=vec(centre[0], y, centre[1]), euler=[0, yaw, 0] if yaw else None)


def city_plan():
    """The plan of the whole city: the districts' blocks, the streets, the roundabout and the water."""
    parts = []
    for j in range(len(DISTRICT_MAP)):
        for i in range(len(DISTRICT_MAP[0])):
            xmin, xmax, zmin, zmax = block_bounds(i, j)
            parts.append(flat("Block_%d_%d" % (i, j), ((xmin + xmax) / 2, (zmin + zmax) / 2), xmax - xmin + 2,
                              zmax - zmin + 2, PLAN_Y, DISTRICT_COLOURS[district_of(i, j)]))
    for s in segments():
        half = road_half(s.axis, s.line)
        a, b = s.point(s.start - 1.0), s.point(s.end + 1.0)
        length = math.dist(a, b)
        width = 2 * half
        size = (width, length) if s.axis == "x" else (length, width)
        parts.append(flat("Street_%s%d_%d_%d" % (s.axis, int(s.line), int(s.a[0]), int(s.a[1])),
                          ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), size[0], size[1], ROAD_Y, ROAD))
    for j in junctions():
        if is_roundabout(j):
            parts.append(flat("Roundabout", j, 2 * ROUNDABOUT_REACH, 2 * ROUNDABOUT_REACH, ROAD_Y, ROAD, "cylinder"))
            parts.append(flat("Island", j, 2 * ROUNDABOUT_ISLAND, 2 * ROUNDABOUT_ISLAND, WATER_Y,
                              DISTRICT_COLOURS["P"], "cylinder"))
            continue
        parts += junction_plan(j)
    canal_x0, canal_x1 = LINES[0] + STREET_HALF + 4, LINES[2] - STREET_HALF - 4
    lake = block_bounds(0, 5)
    parts += [
        flat("Canal", ((canal_x0 + canal_x1) / 2, CANAL_Z), canal_x1 - canal_x0, CANAL_WIDTH, WATER_Y, WATER),
        flat("Lake", ((lake[0] + lake[1]) / 2, (lake[2] + lake[3]) / 2), 30, 24, WATER_Y, WATER, "cylinder"),
        flat("Sea", (CITY_MAX + STREET_HALF + 60, LINES[0] + 1.5 * BLOCK), 120, 3 * BLOCK, WATER_Y, WATER),
    ]
    return obj("MapPlan", children=parts)


def junction_plan(j):
    """A junction as a cross of the streets that meet there, each bar as far as the asphalt reaches."""
    x, z = j
    present = arms(j)
    ns_half, ew_half = road_half("x", x), ROAD_HALF

    def span(minus, plus, near):
        return (-(reach(j, minus) + 1.0) if minus in present else -near, (reach(j, plus) + 1.0) if plus in present else near)

    z0, z1 = span("S", "N", ew_half)
    x0, x1 = span("W", "E", ns_half)
    name = "%d_%d" % (int(x), int(z))
    return [flat("JunctionNS_" + name, (x, z + (z0 + z1) / 2), 2 * ns_half, z1 - z0, ROAD_Y, ROAD),
            flat("JunctionEW_" + name, (x + (x0 + x1) / 2, z), x1 - x0, 2 * ew_half, ROAD_Y, ROAD)]


def polyline(points, width, colour, y, prefix):
    """Flat bars along a polyline, each overlapping the next by its width so that corners close."""
    bars = []
    for i, ((x0, z0), (x1, z1)) in enumerate(zip(points, points[1:])):
        length = math.hypot(x1 - x0, z1 - z0)
        if length < 1e-3:
            continue
        bars.append(flat("%s%d" % (prefix, i), ((x0 + x1) / 2, (z0 + z1) / 2), width, length + width, y, colour,
                         yaw=heading_of(((x1 - x0) / length, (z1 - z0) / length))))
    return bars


class MapFrame:
    """What the map's camera shows: the route's box with a margin, in the shape of the map's picture."""

    def __init__(self, points):
        xs, zs = [p[0] for p in points], [p[1] for p in points]
        self.centre = ((min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2)
        half_x = (max(xs) - min(xs)) / 2 + MARGIN
        half_z = (max(zs) - min(zs)) / 2 + MARGIN
        self.half_height = r(max(half_z, half_x / ASPECT, SMALLEST_FRAME), 1)
        self.half_width = self.half_height * ASPECT
        # Marks keep their size on the screen whatever the frame: one unit is a hundredth of its height.
        self.unit = self.half_height / 50.0

    def camera(self):
        return obj("MinimapCamera", [{"type": "Camera", "orthographic": True, "orthographicSize": self.half_height,
                                      "nearClip": 1.0, "farClip": CAMERA_HEIGHT + 20.0, "depth": 1,
                                      "clearFlags": "SolidColor", "clearColor": BACKGROUND,
                                      "cullingMask": MAP_MASK, "viewportPosition": list(VIEWPORT_POSITION),
                                      "viewportSize": list(VIEWPORT_SIZE)}],
                   position=vec(self.centre[0], CAMERA_HEIGHT, self.centre[1]), euler=[90, 0, 0])

    def route_line(self, points):
        return polyline(points, 2.2 * self.unit, ROUTE, ROUTE_Y, "Line")

    def leg(self, points):
        """The leg to the next target, brighter and wider than the route, and the ring on the target."""
        bars = polyline(points, 3.0 * self.unit, LEG, LEG_Y, "Leg")
        end = points[-1]
        ring = obj("MapRing", [mesh("plane", (12 * self.unit, 1, 12 * self.unit), RING, texture="ring", unlit=True,
                                    castShadows=False, layer=MAP_LAYER)], position=vec(end[0], RING_Y, end[1]))
        return [obj("MapLeg", children=bars), ring]

    def stop_mark(self, name, point, final):
        size = 5.0 * self.unit
        return obj(name, children=[
            flat("Edge", point, size, size, STOP_Y, STOP_EDGE, "cylinder"),
            flat("Fill", point, 0.65 * size, 0.65 * size, STOP_Y + 0.1, FINAL_FILL if final else STOP_FILL,
                 "cylinder"),
        ])

    def marker_scale(self):
        """The bus's arrow is made for a frame 100 m high; it grows with the frame."""
        return r(self.half_height / 50.0, 3)


def bus_arrow():
    """The bus on the map: a red arrowhead with white edges pointing the way the bus faces (local +z)."""
    def part(name, size, colour, position, yaw=0):
        return obj(name, [mesh("box", size, colour, unlit=True, castShadows=False, layer=MAP_LAYER)],
                   position=position, euler=[0, yaw, 0])
    return obj("Arrow", children=[
        part("Body", (2.6, 0.6, 5.0), "#ff3b30", vec(0, 0, -0.6)),
        part("HeadL", (1.6, 0.62, 6.0), "#ffffff", vec(-1.7, 0, 1.4), 35),
        part("HeadR", (1.6, 0.62, 6.0), "#ffffff", vec(1.7, 0, 1.4), -35),
    ])
