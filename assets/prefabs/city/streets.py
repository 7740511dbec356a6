"""The street network of the city: the lines of streets, the junctions where they
meet (plain, with traffic lights, or the roundabout), the stretches of street
between junctions (one of them a bridge over the park's canal), the asphalt each
of them covers, and the lanes a bus keeps to. The scenery, the lane network of
the traffic and the route checks all read the network from here."""

import math

from city_common import *  # noqa: F401,F403

NORTH, EAST, SOUTH, WEST = (0, 1), (1, 0), (0, -1), (-1, 0)
HEADINGS = {"N": NORTH, "E": EAST, "S": SOUTH, "W": WEST}

ROUNDABOUT = (LINES[2], LINES[4])
ROUNDABOUT_REACH = 22.0      # asphalt disc of the roundabout
ROUNDABOUT_ISLAND = 10.0     # the raised island in its middle
ROUNDABOUT_RING = 16.0       # the circle a bus drives round it on

# Junctions with traffic lights: every crossing of the avenue inside the city and downtown's.
SIGNALLED = sorted({(AVENUE_X, z) for z in LINES[1:-1]} |
                   {(x, z) for x in (LINES[2], LINES[4]) for z in (LINES[1], LINES[2], LINES[3])})

# The bridge over the park's canal: the street x = LINES[1] between these two junctions.
BRIDGE = ((LINES[1], LINES[4]), (LINES[1], LINES[5]))
BRIDGE_RISE = 1.1
BRIDGE_RAMP = 13.0
PARAPET_FROM_FOOT = 10.0    # m up each ramp where the parapets begin, clear of a long bus turning at the foot
CANAL_Z = (LINES[4] + LINES[5]) / 2
CANAL_WIDTH = 7.0


def right_of(direction):
    return (direction[1], -direction[0])


def road_half(line_axis, line):
    """Asphalt half width of the street on `line`; line_axis "x" is a north-south street at x = line."""
    return AVENUE_ROAD_HALF if (line_axis == "x" and line == AVENUE_X) else ROAD_HALF


def pavement_of(line_axis, line):
    return AVENUE_PAVEMENT if (line_axis == "x" and line == AVENUE_X) else PAVEMENT


def street_half(line_axis, line):
    return road_half(line_axis, line) + pavement_of(line_axis, line)


def bus_lane_offset(line_axis, line):
    """The lane a bus keeps to, from the street's centre line: the outer lane of the avenue."""
    return AVENUE_LANES[1] if (line_axis == "x" and line == AVENUE_X) else LANE


def is_roundabout(junction):
    return tuple(junction) == ROUNDABOUT


def junction_kind(junction):
    if is_roundabout(junction):
        return "roundabout"
    return "lights" if tuple(junction) in SIGNALLED else "plain"


def arms(junction):
    """The headings of the streets that leave a junction."""
    x, z = junction
    present = []
    if z < CITY_MAX:
        present.append("N")
    if x < CITY_MAX:
        present.append("E")
    if z > CITY_MIN:
        present.append("S")
    if x > CITY_MIN:
        present.append("W")
    return present


def reach(junction, heading):
    """How far the junction's asphalt reaches from its centre along the arm `heading`."""
    if is_roundabout(junction):
        return ROUNDABOUT_REACH
    x, _ = junction
    if heading in ("N", "S"):
        return ROAD_HALF + CORNER_RADIUS          # the east-west street crosses it
    return road_half("x", x) + CORNER_RADIUS


class Segment:
    """The stretch of street between two neighbouring junctions, from `a` towards `b`."""

    def __init__(self, a, b):
        self.a, self.b = a, b
        self.axis = "x" if a[0] == b[0] else "z"       # "x": a north-south street at x = a[0]
        self.line = a[0] if self.axis == "x" else a[1]
        self.heading = ("N" if b[1] > a[1] else "S") if self.axis == "x" else ("E" if b[0] > a[0] else "W")
        self.direction = HEADINGS[self.heading]
        self.start = reach(a, self.heading)
        self.end = BLOCK - reach(b, opposite(self.heading))

    def point(self, along, across=0.0):
        """A ground point `along` metres from junction a, `across` metres to the right of the centre line."""
        d = self.direction
        r = right_of(d)
        return (self.a[0] + d[0] * along + r[0] * across, self.a[1] + d[1] * along + r[1] * across)

    def lane(self):
        return bus_lane_offset(self.axis, self.line)

    def is_bridge(self):
        return {tuple(self.a), tuple(self.b)} == {tuple(BRIDGE[0]), tuple(BRIDGE[1])}


def opposite(heading):
    return {"N": "S", "S": "N", "E": "W", "W": "E"}[heading]


def neighbour(junction, heading):
    d = HEADINGS[heading]
    return (junction[0] + d[0] * BLOCK, junction[1] + d[1] * BLOCK)


def junctions():
    return [(x, z) for x in LINES for z in LINES]


def segments():
    """Each stretch of street once, from west to east or south to north."""
    out = []
    for j in junctions():
        for heading in ("N", "E"):
            if heading in arms(j):
                out.append(Segment(j, neighbour(j, heading)))
    return out


def bridge_height(segment, along):
    """Height of the road surface `along` metres from junction a on a segment (0 off the bridge)."""
    if not segment.is_bridge():
        return 0.0
    middle = BLOCK / 2
    flat_half = (segment.end - segment.start) / 2 - BRIDGE_RAMP
    distance = abs(along - middle)
    if distance <= flat_half:
        return BRIDGE_RISE
    if distance >= flat_half + BRIDGE_RAMP:
        return 0.0
    return BRIDGE_RISE * (flat_half + BRIDGE_RAMP - distance) / BRIDGE_RAMP


def height_at(x, z):
    """The road's height at a ground point: the bridge deck and ramps, 0 elsewhere."""
    a, b = BRIDGE
    if abs(x - a[0]) <= ROAD_HALF + 1.0 and a[1] <= z <= b[1]:
        return bridge_height(Segment(a, b), z - a[1])
    return 0.0


# --- the asphalt, for the route checks -------------------------------------------------

class RoadSurface:
    """Where a bus may drive: the streets' asphalt, the junctions, the bays; less the kerbed corners
    and the roundabout's island."""

    def __init__(self, bays=()):
        self.rects = []       # (xmin, xmax, zmin, zmax)
        self.discs = []       # (x, z, radius): asphalt
        self.holes = []       # (x, z, radius): not asphalt
        for s in segments():
            half = road_half(s.axis, s.line)
            self.add_rect(s.point(s.start - 0.5, -half), s.point(s.end + 0.5, half))
        for j in junctions():
            self.add_junction(j)
        for bay in bays:
            self.add_bay(bay)

    def add_rect(self, p, q):
        self.rects.append((min(p[0], q[0]), max(p[0], q[0]), min(p[1], q[1]), max(p[1], q[1])))

    def add_junction(self, j):
        x, z = j
        if is_roundabout(j):
            self.discs.append((x, z, ROUNDABOUT_REACH))
            self.holes.append((x, z, ROUNDABOUT_ISLAND))
            return
        present = arms(j)
        ns_half, ew_half = road_half("x", x), ROAD_HALF
        reach_x = reach(j, "E")
        reach_z = reach(j, "N")
        xmin = x - (reach_x if "W" in present else ns_half)
        xmax = x + (reach_x if "E" in present else ns_half)
        zmin = z - (reach_z if "S" in present else ew_half)
        zmax = z + (reach_z if "N" in present else ew_half)
        self.rects.append((xmin, xmax, zmin, zmax))
        for cx, cz in corner_centres(j):
            self.holes.append((cx, cz, CORNER_RADIUS))

    def add_bay(self, bay):
        """A bay: (x, z, heading) of its centre; it lies along the heading."""
        x, z, heading = bay
        d = HEADINGS[heading]
        half_l, half_w = BAY_LENGTH / 2, BAY_WIDTH / 2
        p = (x - d[0] * half_l - d[1] * half_w, z - d[1] * half_l - d[0] * half_w)
        q = (x + d[0] * half_l + d[1] * half_w, z + d[1] * half_l + d[0] * half_w)
        self.add_rect(p, q)

    def contains(self, x, z):
        for cx, cz, radius in self.holes:
            if (x - cx) ** 2 + (z - cz) ** 2 < radius * radius:
                return False
        for xmin, xmax, zmin, zmax in self.rects:
            if xmin <= x <= xmax and zmin <= z <= zmax:
                return True
        for cx, cz, radius in self.discs:
            if (x - cx) ** 2 + (z - cz) ** 2 <= radius * radius:
                return True
        return False


def corner_centres(j):
    """Centres of the kerb arcs at the corners of a junction, where two arms meet."""
    x, z = j
    present = arms(j)
    out = []
    for sx, ew in ((1, "E"), (-1, "W")):
        for sz, ns in ((1, "N"), (-1, "S")):
            if ew in present and ns in present:
                out.append((x + sx * (road_half("x", x) + CORNER_RADIUS), z + sz * (ROAD_HALF + CORNER_RADIUS)))
    return out


def arc_points(centre, radius, a0, a1, spacing=2.0):
    """Points on a circle from angle a0 to a1 (radians, either way), about `spacing` m apart."""
    steps = max(2, int(math.ceil(abs(a1 - a0) * radius / spacing)))
    return [(centre[0] + radius * math.cos(a0 + (a1 - a0) * k / steps),
             centre[1] + radius * math.sin(a0 + (a1 - a0) * k / steps)) for k in range(steps + 1)]


def bridge_segment():
    return Segment(*BRIDGE)


def parapet_spans(segment):
    """(name, from, to) along the bridge of each parapet piece, on the ramps from PARAPET_FROM_FOOT up."""
    return [("RampIn", segment.start + PARAPET_FROM_FOOT, segment.start + BRIDGE_RAMP),
            ("Deck", segment.start + BRIDGE_RAMP, segment.end - BRIDGE_RAMP),
            ("RampOut", segment.end - BRIDGE_RAMP, segment.end - PARAPET_FROM_FOOT)]


def parapet_offset(segment):
    """Metres from the street's centre line to the middle of each parapet."""
    return road_half(segment.axis, segment.line) + 1.0 + 0.15


def parapet_solids():
    """Footprints (x, z, half_x, half_z) of the bridge's parapets for the route checks."""
    s = bridge_segment()
    out = []
    for _, a, b in parapet_spans(s):
        for side in (-1, 1):
            x0, z0 = s.point(a, side * parapet_offset(s))
            x1, z1 = s.point(b, side * parapet_offset(s))
            out.append(((x0 + x1) / 2, (z0 + z1) / 2, max(abs(x1 - x0) / 2, 0.15), max(abs(z1 - z0) / 2, 0.15)))
    return out
