"""The lanes the traffic drives and the signals at the crossings, as the city's
"TrafficLanes" object (the format is in docs/traffic-lanes.md).

Every street of the grid has a lane each way, LANE metres right of its centre;
cars stop HOLD metres before a crossing's centre. Through a crossing a car
goes straight on or turns right on a quarter circle; nobody turns left across
the oncoming lane, so the two phases of a signal never send two cars at the
same point. Lanes end short of the barriers of the dead ends. A lane swerves
towards the road's centre round a car parked at its kerb.
"""

import math

from small_city_common import *  # noqa: F401,F403

HOLD = 8.0              # stop line from the crossing's centre, before the zebra
DEAD_END_MARGIN = 4.0   # lanes stop this far short of a dead end's barrier
SWERVE_LANE = 1.1       # lane centre from the road centre beside a parked car
SWERVE_RAMP = 6.0       # metres over which a lane moves out and back
SWERVE_RAMP_MIN = 3.0   # ... where the lane's end comes sooner
PARKED_HALF_LENGTH = 2.15
GREEN_SECONDS = 12.0
AMBER_SECONDS = 2.5
SPEED = 11.0
TURN_SPEED = 6.0
DENSITY = 0.6

# Headings: compass letter -> (along, right) unit vectors on the ground (x, z).
HEADINGS = {"N": ((0, 1), (1, 0)), "S": ((0, -1), (-1, 0)), "E": ((1, 0), (0, -1)), "W": ((-1, 0), (0, 1))}
RIGHT_OF = {"N": "E", "E": "S", "S": "W", "W": "N"}


def add(a, b, k=1.0):
    return (a[0] + b[0] * k, a[1] + b[1] * k)


def ground(p):
    return vec(p[0], 0.0, p[1])


def junction_id(ix, iz):
    return "J%d%d" % (ix, iz)


class LaneBuilder:
    def __init__(self, lines, low_end, high_end, parked):
        self.lines = lines          # street lines, the same along x and z
        self.low_end = low_end + DEAD_END_MARGIN
        self.high_end = high_end - DEAD_END_MARGIN
        self.parked = parked        # (x, z) of cars parked at a kerb
        self.lanes = []

    def station_points(self, heading, line, s0, s1):
        """Ground points of a lane along street `line` from s0 to s1 (s runs along +x or +z)."""
        along, right = HEADINGS[heading]
        forward = along[0] + along[1]      # +1 or -1 along the street's axis
        centre = (line, 0.0) if heading in "NS" else (0.0, line)
        axis = (0, 1) if heading in "NS" else (1, 0)
        across = (1, 0) if heading in "NS" else (0, 1)
        lateral = LANE * (right[0] + right[1])   # signed offset along `across`

        def at(s, offset):
            return add(add(centre, axis, s), across, offset)

        detours = []
        for x, z in self.parked:
            s_car, off_car = (z, x - line) if heading in "NS" else (x, z - line)
            if abs(off_car) < ROAD_HALF and off_car * lateral > 0 and min(s0, s1) < s_car < max(s0, s1):
                detours.append(s_car)
        points = [at(s0, lateral)]
        near = PARKED_HALF_LENGTH + 1.5
        inner = SWERVE_LANE * (1 if lateral > 0 else -1)
        for first, last in self.merged_detours(detours, forward, near):
            ramp_in = min(SWERVE_RAMP, (first - s0) * forward - 0.5)
            ramp_out = min(SWERVE_RAMP, (s1 - last) * forward - 0.5)
            if min(ramp_in, ramp_out) < SWERVE_RAMP_MIN:
                raise ValueError("lane %s: a car parked at %s stands too close to the lane's end for the lane to pass it"
                                 % (self.segment_id(heading, line, 0)[:-2], ground(at((first + last) / 2, 0))))
            for s, offset in ((first - forward * ramp_in, lateral), (first, inner), (last, inner),
                              (last + forward * ramp_out, lateral)):
                points.append(at(s, offset))
        points.append(at(s1, lateral))
        return [ground(p) for p in points]

    @staticmethod
    def merged_detours(cars, forward, near):
        """Stretches (first, last) in driving order beside parked cars; cars too close for the lane to come back
        between them share one stretch."""
        stretches = []
        for s_car in sorted(cars, key=lambda s: s * forward):
            first, last = s_car - forward * near, s_car + forward * near
            if stretches and (first - stretches[-1][1]) * forward < 2 * SWERVE_RAMP:
                stretches[-1] = (stretches[-1][0], last)
            else:
                stretches.append((first, last))
        return stretches

    def segment_id(self, heading, line, k):
        return "%s%d_%d" % (heading, int(line), k)

    def streets(self):
        stations = [self.low_end] + list(self.lines) + [self.high_end]
        for line in self.lines:
            for heading in "NSEW":
                forward = sum(HEADINGS[heading][0])
                for k in range(len(stations) - 1):
                    a, b = stations[k], stations[k + 1]
                    s0 = a + (HOLD if k > 0 else 0.0)
                    s1 = b - (HOLD if k + 1 < len(stations) - 1 else 0.0)
                    if forward < 0:
                        s0, s1 = s1, s0
                    lane = {"id": self.segment_id(heading, line, k),
                            "points": self.station_points(heading, line, s0, s1), "speed": SPEED}
                    junction = self.junction_ahead(heading, line, k)
                    if junction:
                        ix, iz = junction
                        lane["signal"] = junction_id(ix, iz) + (".ns" if heading in "NS" else ".ew")
                        lane["next"] = [junction_id(ix, iz) + "." + heading + heading,
                                        junction_id(ix, iz) + "." + heading + RIGHT_OF[heading]]
                    self.lanes.append(lane)

    def junction_ahead(self, heading, line, k):
        """The crossing (ix, iz) at the end of segment k of a street heading `heading`, or None at a dead end."""
        forward = sum(HEADINGS[heading][0])
        j = k if forward > 0 else k - 1    # index into lines of the crossing ahead
        if j < 0 or j >= len(self.lines):
            return None
        across = self.lines.index(line)
        return (across, j) if heading in "NS" else (j, across)

    def crossings(self):
        for ix, jx in enumerate(self.lines):
            for iz, jz in enumerate(self.lines):
                centre = (jx, jz)
                for heading in "NSEW":
                    along, right = HEADINGS[heading]
                    straight = [add(add(centre, along, -HOLD), right, LANE), add(add(centre, along, HOLD), right, LANE)]
                    self.lanes.append(self.turn_lane(ix, iz, heading, heading, straight, SPEED))
                    self.lanes.append(self.turn_lane(ix, iz, heading, RIGHT_OF[heading], self.right_turn(centre, heading),
                                                     TURN_SPEED))

    def right_turn(self, centre, heading):
        along, right = HEADINGS[heading]
        pivot = add(add(centre, right, HOLD), along, -HOLD)
        radius = HOLD - LANE
        points = []
        for i in range(7):
            a = math.radians(90.0 * i / 6)
            points.append(add(add(pivot, right, -radius * math.cos(a)), along, radius * math.sin(a)))
        return points

    def turn_lane(self, ix, iz, heading, exit_heading, points, speed):
        return {"id": junction_id(ix, iz) + "." + heading + exit_heading, "points": [ground(p) for p in points],
                "next": [self.exit_lane(ix, iz, exit_heading)], "speed": speed, "junction": True}

    def exit_lane(self, ix, iz, heading):
        """The street segment leaving crossing (ix, iz) heading `heading`."""
        forward = sum(HEADINGS[heading][0])
        line, j = (self.lines[ix], iz) if heading in "NS" else (self.lines[iz], ix)
        return self.segment_id(heading, line, j + 1 if forward > 0 else j)


def signals(lines):
    result, heads = [], []
    for ix, jx in enumerate(lines):
        for iz, jz in enumerate(lines):
            jid = junction_id(ix, iz)
            phases = [{"green": [jid + ".ns"], "seconds": GREEN_SECONDS}, {"green": [jid + ".ew"], "seconds": GREEN_SECONDS}]
            if (ix + iz) % 2:
                phases.reverse()
            signal = {"id": jid, "phases": phases, "amber": AMBER_SECONDS, "heads": []}
            posts = []
            for heading in "NSEW":
                along, right = HEADINGS[heading]
                corner = add(add((jx, jz), along, -(ROAD_HALF + 1.0)), right, ROAD_HALF + 1.0)
                posts.append({"template": "city/signal_head", "name": heading, "position": ground(corner),
                              "euler": [0, heading_of(along), 0]})
                signal["heads"].append({"path": "TrafficSignals/%s/%s" % (jid, heading),
                                        "group": jid + (".ns" if heading in "NS" else ".ew")})
            heads.append(obj(jid, children=posts))
            result.append(signal)
    return result, heads


def traffic_lanes(lines, low_end, high_end, parked, density=DENSITY):
    """The "TrafficLanes" object and the "TrafficSignals" heads for a grid of `lines`."""
    builder = LaneBuilder(lines, low_end, high_end, parked)
    builder.streets()
    builder.crossings()
    signal_list, heads = signals(lines)
    network = {"lanes": builder.lanes, "signals": signal_list}
    return [obj("TrafficLanes", [{"type": "TrafficLanes", "network": network, "density": density}]),
            obj("TrafficSignals", children=heads)]


def signal_head():
    """A signal post at a crossing's corner: a pole, a housing and the three lamps (one lit at a time)."""
    lamps = [obj(name, [mesh("sphere", (0.32, 0.32, 0.32), colour, unlit=True)], position=vec(0, height, -0.2), active=False)
             for name, colour, height in (("Red", "#ff3020", 3.75), ("Amber", "#ffb020", 3.35), ("Green", "#30e060", 2.95))]
    return obj("SignalHead", children=[
        obj("Pole", [mesh("cylinder", (0.14, 3.4, 0.14), "#3c4046")], position=vec(0, 1.7, 0)),
        obj("Housing", [mesh("box", (0.45, 1.3, 0.3), "#1d1f22")], position=vec(0, 3.35, 0)),
    ] + lamps)
