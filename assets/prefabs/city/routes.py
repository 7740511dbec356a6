"""A level's route through the city: the bus keeps to its lane along the streets,
turns through junctions on arcs wide enough for the longest bus, goes round the
roundabout, swings into the bays of its stops and out again. The route makes the
level's objectives: checkpoints after each turn, the stops, the final stop (or
the episode that ends the level: the car to fine, the hotel and its garage), the
guide chevrons from each target to the next and the waypoints the scenario
autopilot follows."""

import math

from city_common import *  # noqa: F401,F403
from city_stops import CITY_STOPS, LAYBYS, bay_along, bay_offset, junction_at, stop_segment
from streets import (HEADINGS, ROUNDABOUT_RING, Segment, arc_points, bus_lane_offset, height_at, is_roundabout,
                     neighbour, opposite, right_of)

TURN_RADIUS = 16.0       # junction turns, lane to lane
ROUNDABOUT_ENTRY = 16.0  # the arcs into and out of the roundabout's ring
BAY_SWING = 16.0         # the two arcs of the swing into a bay
BAY_SWING_OUT = MIN_TURN_RADIUS + 0.5   # and out again
START_ALONG = 12.5       # the bus starts with its centre this far past the first junction's edge
CHECKPOINT_AFTER = 10.0  # a checkpoint this far past the junction's edge (or the bus's start)
MAP_MARKER = "#ffe14d"
# Where the bus pulls up behind the car parked in a stop's bay: its centre this far short of the
# bay's middle, with the car at the bay's front (fine_episode.py), whatever the bus's length.
FINE_PULL_UP = 1.0
# In the hotel's bay and its garage the bus stands this far past the bay's middle, straight after
# the swing in (hotel_episode.py holds it there).
HOLD_PAST = 2.0

# A bay target's kind: its object's name, and whether the route goes on from it.
BAY_TARGETS = {"stop": (None, True), "final": ("FinalStop", False), "fine": ("FineStop", False),
               "hotel": ("HotelBay", True), "valet": ("ValetBay", False)}
ENDS = ("final", "fine", "valet")


class RouteError(Exception):
    pass


def add(p, q, k=1.0):
    return (p[0] + q[0] * k, p[1] + q[1] * k)


class Route:
    def __init__(self, start, heading):
        """The bus starts in the lay-by of the street leaving junction `start` (indices) towards
        `heading`, out of the traffic's lane, and swings out into the lane."""
        a = junction_at(start)
        self.segment = Segment(a, neighbour(a, heading))
        self.along = start_along(self.segment)
        kerb = bay_offset(self.segment)
        self.start = self.segment.point(self.along, kerb)
        self.heading = heading
        self.points = [self.start]
        self.targets = []          # (kind, name, position (x, z), heading, index of its point)
        self.turns = 0
        shift = kerb - self.lane()
        half = swing_length(BAY_SWING_OUT, shift)
        self.swing(self.along, kerb, -shift, half)
        self.along += 2 * half

    def lane(self, segment=None):
        s = segment or self.segment
        return bus_lane_offset(s.axis, s.line)

    def to(self, point):
        if math.dist(point, self.points[-1]) > 0.05:
            self.points.append(point)

    def along_to(self, along, offset=None):
        """Straight on in the lane to `along` metres from the stretch's first junction."""
        offset = self.lane() if offset is None else offset
        if along < self.along - 1e-6:
            raise RouteError("the route runs backwards along %s" % self.segment.heading)
        step = 6.0
        at = self.along
        while at + step < along:
            at += step
            self.to(self.segment.point(at, offset))
        self.to(self.segment.point(along, offset))
        self.along = along

    # --- targets ---------------------------------------------------------------

    def checkpoint(self):
        """A gate across the stretch ahead, a little past the junction or the bus."""
        s = self.segment
        along = max(self.along, min(max(self.along, s.start) + CHECKPOINT_AFTER, s.end - 2.0))
        self.along_to(along)
        name = "Checkpoint%d" % (1 + sum(1 for t in self.targets if t[0] == "checkpoint"))
        # The gate spans the carriageway the bus is on.
        self.targets.append(("checkpoint", name, s.point(self.along, self.lane() - LANE), s.heading,
                             len(self.points) - 1))

    def stop(self, stop_name, kind="stop"):
        """Swing into the bay of the named city stop (or lay-by), which must be on the stretch ahead:
        a bus stop, the final stop, behind the car to fine, the hotel's bay or its garage."""
        if stop_name not in CITY_STOPS and stop_name not in LAYBYS:
            raise RouteError("no city stop named %r" % stop_name)
        if (stop_name in LAYBYS) != (kind == "valet"):
            raise RouteError("%r is %s" % (stop_name, "a bus stop" if stop_name in CITY_STOPS else "no bus stop"))
        s = stop_segment(stop_name)
        if (tuple(s.a), s.heading) != (tuple(self.segment.a), self.segment.heading):
            raise RouteError("stop %r is not on the street ahead (%s from %s)" %
                             (stop_name, self.segment.heading, self.segment.a))
        bay = bay_along(stop_name)
        end = bay - FINE_PULL_UP if kind == "fine" else bay
        shift = bay_offset(s) - self.lane()
        # Close behind a junction the swing in is a little shorter (and tighter).
        half = min(swing_length(BAY_SWING, shift), (end - self.along) / 2)
        self.along_to(end - 2 * half)
        self.swing(end - 2 * half, self.lane(), shift, half)
        self.along = end
        if kind in ("hotel", "valet"):
            self.along_to(bay + HOLD_PAST, bay_offset(s))
        index = len(self.points) - 1
        name, goes_on = BAY_TARGETS[kind]
        name = name or "BusStop%d" % (1 + sum(1 for t in self.targets if t[0] == "stop"))
        self.targets.append((kind, name, s.point(self.along, bay_offset(s)), s.heading, index, stop_name))
        if goes_on:
            # Out again on the tightest swing the longest bus makes, to leave room for a turn.
            half = swing_length(BAY_SWING_OUT, shift)
            self.swing(self.along, bay_offset(s), -shift, half)
            self.along += 2 * half

    def swing(self, along0, offset0, shift, half):
        """Two arcs that move the bus `shift` metres to the right over 2 * half metres."""
        sign = 1 if shift > 0 else -1
        size = abs(shift)
        radius = (half * half + size * size / 4) / size
        steps = 8
        for k in range(1, 2 * steps + 1):
            s = 2 * half * k / (2 * steps)
            if s <= half:
                lateral = radius - math.sqrt(radius ** 2 - s * s)
            else:
                lateral = size - (radius - math.sqrt(radius ** 2 - (2 * half - s) ** 2))
            self.to(self.segment.point(along0 + s, offset0 + sign * lateral))

    # --- junctions -------------------------------------------------------------

    def go(self, heading):
        """At the next junction, carry on towards `heading`."""
        if heading == opposite(self.segment.heading):
            raise RouteError("a bus cannot turn back at a junction")
        j = self.segment.b
        nxt = Segment(j, neighbour(j, heading))
        if not (LINES[0] <= nxt.b[0] <= LINES[-1] and LINES[0] <= nxt.b[1] <= LINES[-1]):
            raise RouteError("no street leaves %s towards %s" % (j, heading))
        if is_roundabout(j):
            self.roundabout(j, nxt)
        elif heading == self.segment.heading:
            self.along_to(self.segment.end)
            self.segment, self.along = nxt, nxt.start
            self.to(nxt.point(nxt.start, self.lane()))
            return
        else:
            self.turn(j, nxt)
        self.turns += 1

    def turn(self, j, nxt):
        d1, d2 = self.segment.direction, nxt.direction
        o1, o2 = self.lane(), self.lane(nxt)
        r1, r2 = right_of(d1), right_of(d2)
        corner = (j[0] + r1[0] * o1 + r2[0] * o2, j[1] + r1[1] * o1 + r2[1] * o2)
        start = add(corner, d1, -TURN_RADIUS)
        centre = add(start, d2, TURN_RADIUS)
        self.along_to(along_of(self.segment, start))
        a0 = math.atan2(start[1] - centre[1], start[0] - centre[0])
        end = add(corner, d2, TURN_RADIUS)
        a1 = math.atan2(end[1] - centre[1], end[0] - centre[0])
        if a1 - a0 > math.pi:
            a1 -= 2 * math.pi
        if a0 - a1 > math.pi:
            a1 += 2 * math.pi
        for p in arc_points(centre, TURN_RADIUS, a0, a1)[1:]:
            self.to(p)
        self.segment = nxt
        self.along = along_of(nxt, end)

    def roundabout(self, j, nxt):
        """In on an arc to the right, anticlockwise round the ring, out on an arc to the right."""
        ring, rr = ROUNDABOUT_RING, ROUNDABOUT_ENTRY
        d_in, r_in = self.segment.direction, right_of(self.segment.direction)
        d_out, r_out = nxt.direction, right_of(nxt.direction)
        lane_in, lane_out = self.lane(), self.lane(nxt)
        t_in = math.sqrt((ring + rr) ** 2 - (lane_in + rr) ** 2)
        t_out = math.sqrt((ring + rr) ** 2 - (lane_out + rr) ** 2)
        centre_in = add(add(j, r_in, lane_in + rr), d_in, -t_in)
        start = add(add(j, r_in, lane_in), d_in, -t_in)
        touch_in = add(j, ((centre_in[0] - j[0]) * ring / (ring + rr), (centre_in[1] - j[1]) * ring / (ring + rr)))
        centre_out = add(add(j, r_out, lane_out + rr), d_out, t_out)
        end = add(add(j, r_out, lane_out), d_out, t_out)
        touch_out = add(j, ((centre_out[0] - j[0]) * ring / (ring + rr), (centre_out[1] - j[1]) * ring / (ring + rr)))
        self.along_to(along_of(self.segment, start))
        for p in right_arc(centre_in, rr, start, touch_in)[1:]:
            self.to(p)
        a0 = math.atan2(touch_in[1] - j[1], touch_in[0] - j[0])
        a1 = math.atan2(touch_out[1] - j[1], touch_out[0] - j[0])
        while a1 <= a0:
            a1 += 2 * math.pi
        for p in arc_points(j, ring, a0, a1)[1:]:
            self.to(p)
        for p in right_arc(centre_out, rr, touch_out, end)[1:]:
            self.to(p)
        self.segment = nxt
        self.along = t_out

    # --- the scene's objects -----------------------------------------------------

    def length(self):
        return sum(math.dist(a, b) for a, b in zip(self.points, self.points[1:]))

    def points3(self):
        return [(x, height_at(x, z), z) for x, z in self.points]


def route_of(start, heading, steps):
    """The route of a levels-table row, with a checkpoint on every stretch the bus drives through
    to the next junction (a stretch with a stop has the stop's own guide path instead)."""
    route = Route(start, heading)
    for k, step in enumerate(steps):
        kind, _, place = step.partition(" ")
        if step in HEADINGS:
            if k == 0 or steps[k - 1] in HEADINGS:
                route.checkpoint()
            route.go(step)
        elif kind in BAY_TARGETS and place:
            route.stop(place, kind)
        else:
            raise RouteError("unknown step %r" % step)
    if not route.targets or route.targets[-1][0] not in ENDS:
        raise RouteError("the route does not end at a final stop, a car to fine or the hotel's garage")
    bays = [t[0] for t in route.targets if t[0] != "checkpoint"]
    if ("hotel" in bays or "valet" in bays) and bays[-2:] != ["hotel", "valet"]:
        raise RouteError("the valet parks the bus in the garage straight after the hotel, and that ends the level")
    return route


def start_along(segment):
    return segment.start + START_ALONG


def start_bay(start, heading):
    """(x, z, heading) of the lay-by a level's bus starts in."""
    a = junction_at(start)
    s = Segment(a, neighbour(a, heading))
    x, z = s.point(start_along(s), bay_offset(s))
    return (x, z, heading)


def swing_length(radius, shift):
    """Metres along the street each of the two arcs of a swing `shift` metres across takes."""
    shift = abs(shift)
    return math.sqrt(radius * shift - shift * shift / 4)


def along_of(segment, point):
    """How far along a stretch, from its first junction, a point lies."""
    d = segment.direction
    return (point[0] - segment.a[0]) * d[0] + (point[1] - segment.a[1]) * d[1]


def right_arc(centre, radius, a, b):
    """Points from a to b clockwise round `centre` (a right turn)."""
    a0 = math.atan2(a[1] - centre[1], a[0] - centre[0])
    a1 = math.atan2(b[1] - centre[1], b[0] - centre[0])
    while a1 >= a0:
        a1 -= 2 * math.pi
    return arc_points(centre, radius, a0, a1)


def heading_vector(heading):
    return HEADINGS[heading]
