"""Checks a level's route before its scene is written: the generator refuses a route
that leaves the road, runs through a building or anything else that stands in the
city, turns tighter than the longest bus can, stops outside a bay or has a
checkpoint the route does not pass through."""

import math

from city_common import *  # noqa: F401,F403
from city_stops import all_bays
from routes import FINE_PULL_UP, HOLD_PAST
from streets import HEADINGS, RoadSurface

SAMPLE = 1.0            # metres between the points of the route that are checked
CLEARANCE = 0.3         # metres kept between the bus's side and anything standing
STOP_TOLERANCE = 0.3


class SolidIndex:
    """The footprints (x, z, half_x, half_z) of what stands in the city, in 20 m cells."""

    CELL = 20.0

    def __init__(self, solids):
        self.cells = {}
        for s in solids:
            x, z, hx, hz = s
            for cx in range(int((x - hx) // self.CELL), int((x + hx) // self.CELL) + 1):
                for cz in range(int((z - hz) // self.CELL), int((z + hz) // self.CELL) + 1):
                    self.cells.setdefault((cx, cz), []).append(s)

    def hit(self, x, z, radius):
        found = None
        for s in self.cells.get((int(x // self.CELL), int(z // self.CELL)), []):
            sx, sz, hx, hz = s
            dx = max(abs(x - sx) - hx, 0.0)
            dz = max(abs(z - sz) - hz, 0.0)
            if dx * dx + dz * dz < radius * radius:
                found = s
                break
        return found


def samples(points):
    """Points every SAMPLE metres along a polyline, each with its direction."""
    out = []
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, z1 - z0)
        if length < 1e-6:
            continue
        d = ((x1 - x0) / length, (z1 - z0) / length)
        steps = max(1, int(math.ceil(length / SAMPLE)))
        for k in range(steps):
            t = length * k / steps
            out.append(((x0 + d[0] * t, z0 + d[1] * t), d))
    return out


def circumradius(a, b, c):
    ab, bc, ca = math.dist(a, b), math.dist(b, c), math.dist(c, a)
    cross = abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
    if cross < 1e-9:
        return math.inf
    return ab * bc * ca / (2 * cross)


def check_route(route, solids):
    """The problems of a route, as sentences; none means the route is good."""
    problems = []
    surface = RoadSurface(all_bays())
    index = SolidIndex(solids)
    reported_off, reported_hit = 0, 0
    for (x, z), d in samples(route.points):
        across = (d[1], -d[0])
        for side in (-1, 1):
            px, pz = x + across[0] * side * BUS_HALF_WIDTH, z + across[1] * side * BUS_HALF_WIDTH
            if not surface.contains(px, pz) and reported_off < 3:
                problems.append("leaves the road at (%.1f, %.1f)" % (px, pz))
                reported_off += 1
        hit = index.hit(x, z, BUS_HALF_WIDTH + CLEARANCE)
        if hit and reported_hit < 3:
            problems.append("runs into what stands at (%.1f, %.1f) near (%.1f, %.1f)" % (hit[0], hit[1], x, z))
            reported_hit += 1
    for a, b, c in zip(route.points, route.points[1:], route.points[2:]):
        radius = circumradius(a, b, c)
        if radius < MIN_TURN_RADIUS - 0.05:
            problems.append("turns on a %.1f m radius at (%.1f, %.1f), tighter than the longest bus's %.0f m" %
                            (radius, b[0], b[1], MIN_TURN_RADIUS))
    bays = all_bays()
    for target in route.targets:
        kind, name, (x, z), heading = target[:4]
        if kind != "checkpoint":
            # The bus stands in the middle of a bay, or pulls up behind the car in it.
            reach = STOP_TOLERANCE + {"fine": FINE_PULL_UP, "hotel": HOLD_PAST, "valet": HOLD_PAST}.get(kind, 0.0)
            if not any(math.hypot(x - bx, z - bz) <= reach and h == heading for bx, bz, h in bays):
                problems.append("%s at (%.1f, %.1f) is not in a bay" % (name, x, z))
            if distance_to_route(route.points, (x, z)) > STOP_TOLERANCE:
                problems.append("%s is off the route" % name)
        else:
            if not passes_gate(route.points, (x, z), HEADINGS[heading]):
                problems.append("%s at (%.1f, %.1f) is off the route" % (name, x, z))
    return problems


def distance_to_route(points, p):
    best = math.inf
    for a, b in zip(points, points[1:]):
        ab = (b[0] - a[0], b[1] - a[1])
        length2 = ab[0] ** 2 + ab[1] ** 2
        t = 0.0 if length2 < 1e-9 else max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / length2))
        best = min(best, math.dist(p, (a[0] + ab[0] * t, a[1] + ab[1] * t)))
    return best


def passes_gate(points, centre, direction):
    """Whether the route runs through a checkpoint gate (2 * ROAD_HALF wide, 3 m deep), clear of its posts."""
    across = (direction[1], -direction[0])
    for (x, z), _ in samples(points):
        rel = (x - centre[0], z - centre[1])
        along = rel[0] * direction[0] + rel[1] * direction[1]
        side = rel[0] * across[0] + rel[1] * across[1]
        if abs(along) <= 1.5 and abs(side) <= ROAD_HALF - BUS_HALF_WIDTH:
            return True
    return False


# Seconds an episode on foot takes a steady player: the fine (out, the walk to the driver's door, the
# ticket, the dance dialog, no dance) and the hotel (the hold, out, round the bus to the valet, the
# key's hand-over, back to the door, in; the garage's hold and the camera's swing).
EPISODE_SECONDS = {"fine": 20.0, "hotel": 32.0}


def estimated_seconds(route):
    """Time a steady driver needs: the countdown, the road at a town pace, slowing for turns, the stops
    and the episode on foot."""
    stops = sum(1 for t in route.targets if t[0] == "stop")
    episodes = sum(EPISODE_SECONDS.get(t[0], 0.0) for t in route.targets)
    return 5.0 + route.length() / 7.5 + 3.0 * route.turns + 11.0 * stops + 6.0 + episodes
