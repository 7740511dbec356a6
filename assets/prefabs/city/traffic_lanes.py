"""The lane network the traffic drives on: one directed lane a way on every street
(two on the avenue), short turning lanes through every junction, the ring of the
roundabout with its ways in and out, and the traffic lights' signals and heads.

The format is the one the traffic code reads (object "TrafficLanes", component
`TrafficLanes`, field `network`): lanes with points, next, speed and signal;
signals with phases, amber and heads."""

import math

from city_common import *  # noqa: F401,F403
from street_furniture import first_green, signal_group, signal_id
from streets import (HEADINGS, ROUNDABOUT_RING, SIGNALLED, RoadSurface, Segment, arms, bridge_height, is_roundabout,
                     junctions, neighbour, opposite, reach, right_of, road_half, segments)

STREET_SPEED = 11.0
AVENUE_SPEED = 13.0
TURN_SPEED = 6.0
RING_SPEED = 7.0
GREEN_SECONDS = 14
AMBER_SECONDS = 2.5
SIGNALS_ROOT = "CityRoot/Signals"


def lane_offsets(axis, line):
    return list(AVENUE_LANES) if road_half(axis, line) > ROAD_HALF else [LANE]


def p3(x, z, y=0.0):
    return [r(x, 2), r(y, 2), r(z, 2)]


def lane_id(junction, heading, index, count):
    base = "L%d_%d%s" % (LINES.index(junction[0]), LINES.index(junction[1]), heading)
    return base if count == 1 else base + ("i" if index == 0 else "o")


def bezier(points, samples=8):
    """Points of a Bezier curve (quadratic or cubic) through its end points."""
    out = []
    n = len(points) - 1
    for k in range(samples + 1):
        t = k / samples
        x = z = 0.0
        for i, (px, pz) in enumerate(points):
            w = math.comb(n, i) * (1 - t) ** (n - i) * t ** i
            x += w * px
            z += w * pz
        out.append((x, z))
    return out


class LaneNetwork:
    def __init__(self):
        self.lanes = {}
        self.order = []

    def add(self, lane_id_, points, speed, signal=None, junction=False):
        lane = {"id": lane_id_, "points": points, "next": [], "speed": speed}
        if signal:
            lane["signal"] = signal
        if junction:
            lane["junction"] = True
        self.lanes[lane_id_] = lane
        self.order.append(lane_id_)
        return lane

    def build(self):
        self.street_lanes()
        for j in junctions():
            if is_roundabout(j):
                self.roundabout(j)
            else:
                self.junction(j)
        return self

    # Lanes along the streets, from one junction's edge to the next one's.
    def street_lanes(self):
        for s in segments():
            for a, heading in ((s.a, s.heading), (s.b, opposite(s.heading))):
                seg = s if a == s.a else Segment(s.b, s.a)
                offsets = lane_offsets(seg.axis, seg.line)
                speed = AVENUE_SPEED if len(offsets) > 1 else STREET_SPEED
                arrive = seg.b
                signal = signal_group(arrive, heading) if tuple(arrive) in SIGNALLED else None
                for k, offset in enumerate(offsets):
                    alongs = [hold_line(seg.a, seg.heading), BLOCK - hold_line(seg.b, opposite(seg.heading))]
                    if seg.is_bridge():
                        alongs = [seg.start + t * (seg.end - seg.start) / 8 for t in range(9)]
                    points = [p3(*seg.point(al, offset), y=bridge_height(seg, al)) for al in alongs]
                    self.add(lane_id(a, heading, k, len(offsets)), points, speed, signal)

    def incoming(self, j, arm):
        """Lanes arriving at j from the arm `arm` (travelling opposite to it), outer last."""
        start = neighbour(j, arm)
        heading = opposite(arm)
        seg = Segment(start, j)
        count = len(lane_offsets(seg.axis, seg.line))
        return [lane_id(start, heading, k, count) for k in range(count)]

    def outgoing(self, j, arm):
        seg = Segment(j, neighbour(j, arm))
        count = len(lane_offsets(seg.axis, seg.line))
        return [lane_id(j, arm, k, count) for k in range(count)]

    def junction(self, j):
        present = arms(j)
        for arm_in in present:
            travel_in = opposite(arm_in)
            ins = self.incoming(j, arm_in)
            exits = [arm for arm in present if arm != arm_in]     # no turning back
            # Cars go straight on or turn right; they turn left only where nothing else leads on
            # (at a corner of the city), so no two ways into one lane are green at once.
            onward = [arm for arm in exits if turn_kind(travel_in, arm) != "left"]
            for arm_out in exits:
                outs = self.outgoing(j, arm_out)
                turn = turn_kind(travel_in, arm_out)
                pairs = lane_pairs(ins, outs, turn)
                if turn == "left" and onward:
                    # Only a lane that no straight or right way serves turns left.
                    served = {a for arm in onward for a, _ in lane_pairs(ins, self.outgoing(j, arm),
                                                                          turn_kind(travel_in, arm))}
                    pairs = [(a, b) for a, b in pairs if a not in served]
                for lane_in, lane_out in pairs:
                    a = self.lanes[lane_in]["points"][-1]
                    b = self.lanes[lane_out]["points"][0]
                    if turn == "straight":
                        points = [a, b]
                    else:
                        corner = crossing_point((a[0], a[2]), HEADINGS[travel_in], (b[0], b[2]), HEADINGS[arm_out])
                        points = [p3(x, z) for x, z in bezier([(a[0], a[2]), corner, (b[0], b[2])])]
                    cid = "%s>%s" % (lane_in, lane_out)
                    self.add(cid, points, STREET_SPEED if turn == "straight" else TURN_SPEED, junction=True)
                    self.lanes[lane_in]["next"].append(cid)
                    self.lanes[cid]["next"].append(lane_out)

    def roundabout(self, j):
        """Anticlockwise round the island: a node where each way in joins and each way out leaves."""
        cx, cz = j
        nodes = []          # (angle, kind, arm)
        for arm in arms(j):
            d = HEADINGS[arm]
            alpha = math.atan2(d[1], d[0])
            nodes.append((alpha - math.radians(35), "out", arm))
            nodes.append((alpha + math.radians(35), "in", arm))
        nodes.sort(key=lambda n: n[0])
        ring_ids = ["R%d" % k for k in range(len(nodes))]
        ring_point = lambda a: (cx + ROUNDABOUT_RING * math.cos(a), cz + ROUNDABOUT_RING * math.sin(a))  # noqa: E731
        tangent = lambda a: (-math.sin(a), math.cos(a))  # noqa: E731
        for k, (angle, _, _) in enumerate(nodes):
            end = nodes[(k + 1) % len(nodes)][0]
            if end <= angle:
                end += 2 * math.pi
            steps = max(2, int((end - angle) * ROUNDABOUT_RING / 3.0))
            pts = [p3(*ring_point(angle + (end - angle) * t / steps)) for t in range(steps + 1)]
            self.add(ring_ids[k], pts, RING_SPEED)
        for k, (angle, kind, arm) in enumerate(nodes):
            before = ring_ids[k - 1]
            after = ring_ids[k]
            self.lanes[before]["next"].append(after)
            rp = ring_point(angle)
            t = tangent(angle)
            if kind == "in":
                lane_in = self.incoming(j, arm)[-1]
                a = self.lanes[lane_in]["points"][-1]
                d = HEADINGS[opposite(arm)]
                pts = bezier([(a[0], a[2]), (a[0] + d[0] * 5, a[2] + d[1] * 5), (rp[0] - t[0] * 5, rp[1] - t[1] * 5), rp])
                cid = "%s>%s" % (lane_in, after)
                self.add(cid, [p3(x, z) for x, z in pts], RING_SPEED, junction=True)
                self.lanes[lane_in]["next"].append(cid)
                self.lanes[cid]["next"].append(after)
            else:
                lane_out = self.outgoing(j, arm)[-1]
                b = self.lanes[lane_out]["points"][0]
                d = HEADINGS[arm]
                pts = bezier([rp, (rp[0] + t[0] * 5, rp[1] + t[1] * 5), (b[0] - d[0] * 5, b[2] - d[1] * 5), (b[0], b[2])])
                cid = "%s>%s" % (before, lane_out)
                self.add(cid, [p3(x, z) for x, z in pts], RING_SPEED, junction=True)
                self.lanes[before]["next"].append(cid)
                self.lanes[cid]["next"].append(lane_out)

    def signals(self):
        out = []
        for j in SIGNALLED:
            sid = signal_id(j)
            heads = [{"path": "%s/%s/%s" % (SIGNALS_ROOT, sid, arm), "group": signal_group(j, opposite(arm))}
                     for arm in arms(j)]
            order = [".ns", ".ew"] if first_green(j) == "ns" else [".ew", ".ns"]
            out.append({"id": sid, "phases": [{"green": [sid + g], "seconds": GREEN_SECONDS} for g in order],
                        "amber": AMBER_SECONDS, "heads": heads})
        return out

    def network(self):
        return {"lanes": [self.lanes[i] for i in self.order], "signals": self.signals()}


def hold_line(junction, arm):
    """How far from a junction's centre its lanes along `arm` end: cars wait there, 3 m short of the
    crossing street's kerb (at the roundabout, at the edge of its ring)."""
    if is_roundabout(junction):
        return reach(junction, arm)
    if arm in ("N", "S"):
        return ROAD_HALF + 3.0
    return road_half("x", junction[0]) + 3.0


def turn_kind(travel_in, arm_out):
    if arm_out == travel_in:
        return "straight"
    d, o = HEADINGS[travel_in], HEADINGS[arm_out]
    return "right" if right_of(d) == o else "left"


def lane_pairs(ins, outs, turn):
    """Which lane in feeds which lane out: right turns keep to the outer lanes, left to the inner."""
    if turn == "straight":
        if len(ins) == len(outs):
            return list(zip(ins, outs))
        return [(ins[-1], outs[-1])]
    if turn == "right":
        return [(ins[-1], outs[-1])]
    return [(ins[0], outs[0])]


def crossing_point(a, da, b, db):
    """Where the line through a along da meets the line through b along db (perpendicular lines)."""
    if da[0] == 0:
        return (a[0], b[1])
    return (b[0], a[1])


def check_network(network, bays=()):
    """Problems with the lane network: lanes off the road, breaks in `next`, signals missing."""
    problems = []
    surface = RoadSurface(bays)
    lanes = {lane["id"]: lane for lane in network["lanes"]}
    groups = {h["group"] for s in network["signals"] for h in s["heads"]}
    for lane in network["lanes"]:
        pts = lane["points"]
        for (x0, _, z0), (x1, _, z1) in zip(pts, pts[1:]):
            steps = max(1, int(math.hypot(x1 - x0, z1 - z0)))
            for k in range(steps + 1):
                x, z = x0 + (x1 - x0) * k / steps, z0 + (z1 - z0) * k / steps
                if not surface.contains(x, z):
                    problems.append("lane %s leaves the road at (%.1f, %.1f)" % (lane["id"], x, z))
                    break
        if not lane["next"]:
            problems.append("lane %s is a dead end" % lane["id"])
        for n in lane["next"]:
            if n not in lanes:
                problems.append("lane %s: next %s is no lane" % (lane["id"], n))
                continue
            gap = math.dist(pts[-1], lanes[n]["points"][0])
            if gap > 0.5:
                problems.append("lane %s: next %s begins %.2f m from its end" % (lane["id"], n, gap))
        if "signal" in lane and lane["signal"] not in groups:
            problems.append("lane %s: signal group %s has no head" % (lane["id"], lane["signal"]))
    for j in SIGNALLED:
        for arm in arms(j):
            for lid in LaneNetwork().incoming(j, arm):
                if lanes.get(lid, {}).get("signal") != signal_group(j, opposite(arm)):
                    problems.append("lane %s arrives at the traffic lights %s without their signal" %
                                    (lid, signal_id(j)))
    arriving_signalled = {lane["signal"] for lane in network["lanes"] if "signal" in lane}
    for s in network["signals"]:
        for phase in s["phases"]:
            for g in phase["green"]:
                if g not in arriving_signalled:
                    problems.append("signal %s: group %s governs no lane" % (s["id"], g))
    return problems


def lanes_template(network):
    """The template city/traffic_lanes: the object the traffic reads; levels set its density."""
    return obj("TrafficLanes", [{"type": "TrafficLanes", "network": network}])

