"""What stands on the pavements: street lights, trees, the avenue's median trees and
the traffic lights of the signalled junctions. Nothing stands in a bay's way or on
a junction's corner; every piece is listed in `solids` for the route checks."""

from city_common import *  # noqa: F401,F403
from city_stops import all_bays
from streets import (HEADINGS, SIGNALLED, arms, is_roundabout, opposite, reach, right_of, road_half, segments,
                     street_half)

LIGHT_SPACING = 24.0
TREE_SPACING = 16.0
LIGHT_SETBACK = 2.5     # street lights and signals stand mid-pavement, clear of a bus's overhang


def signal_id(junction):
    return "J%d_%d" % (LINES.index(junction[0]), LINES.index(junction[1]))


def first_green(junction):
    """Neighbouring lights take turns: the first phase is green north-south at every other junction."""
    return "ns" if (LINES.index(junction[0]) + LINES.index(junction[1])) % 2 == 0 else "ew"


def signal_group(junction, approach_heading):
    """The group of a junction's signal that governs traffic arriving heading `approach_heading`."""
    return signal_id(junction) + (".ns" if approach_heading in ("N", "S") else ".ew")


class Furniture:
    def __init__(self):
        self.bays = all_bays()
        self.solids = []
        self.lights, self.trees, self.signals = [], [], []

    def clear_of_bays(self, x, z, margin):
        for bx, bz, heading in self.bays:
            along_x = heading in ("E", "W")
            half_along = BAY_LENGTH / 2 + margin
            half_across = 6.0
            dx, dz = abs(x - bx), abs(z - bz)
            if (dx < half_along and dz < half_across) if along_x else (dz < half_along and dx < half_across):
                return False
        return True

    def build(self):
        for s in segments():
            if s.is_bridge():
                continue
            half = road_half(s.axis, s.line)
            outer = street_half(s.axis, s.line)
            yaw_base = 0 if s.axis == "x" else 90
            name = "%s%d_%d_%d" % (s.axis, int(s.line), int(s.a[0]), int(s.a[1]))
            # Room round the roundabout for a long bus that swings wide off the ring.
            first = s.start + (14.0 if is_roundabout(s.a) else 5.0)
            last = s.end - (14.0 if is_roundabout(s.b) else 5.0)
            for side in (-1, 1):
                along = first
                k = 0
                while along <= last:
                    x, z = s.point(along, side * (half + LIGHT_SETBACK))
                    if self.clear_of_bays(x, z, 3.0):
                        # The arm reaches over the road: local -x points at the road's centre.
                        yaw = yaw_base + (0 if side > 0 else 180)
                        self.lights.append({"template": "city/street_light", "name": "Light%s_%d_%d" % (name, side, k),
                                            "position": vec(x, 0, z), "euler": [0, yaw, 0]})
                        self.solids.append((r(x), r(z), 0.2, 0.2))
                    along += LIGHT_SPACING
                    k += 1
                along = first + 4.0
                k = 0
                while along <= last + 1.0:
                    x, z = s.point(along, side * (outer - 1.2))
                    if self.clear_of_bays(x, z, 1.0):
                        self.trees.append({"template": "city/tree", "name": "Tree%s_%d_%d" % (name, side, k),
                                           "position": vec(x, 0, z)})
                        self.solids.append((r(x), r(z), 0.3, 0.3))
                    along += TREE_SPACING
                    k += 1
            if half > ROAD_HALF:
                along = s.start + 8.0
                k = 0
                while along <= s.end - 8.0:
                    x, z = s.point(along, 0)
                    self.trees.append({"template": "city/tree", "name": "MedianTree%s_%d" % (name, k),
                                       "position": vec(x, 0.14, z)})
                    self.solids.append((r(x), r(z), 0.3, 0.3))
                    along += 9.0
                    k += 1
        for j in SIGNALLED:
            self.signals.append(self.signal_heads(j))
        return self

    def signal_heads(self, j):
        """One head before the stop line of every arm, on the right of the traffic arriving there."""
        heads = []
        for arm in arms(j):
            travel = opposite(arm)
            d = HEADINGS[travel]
            rt = right_of(d)
            back = reach(j, arm) + 1.0
            side = road_half("x" if arm in ("N", "S") else "z", j[0] if arm in ("N", "S") else j[1]) + LIGHT_SETBACK
            x = j[0] - d[0] * back + rt[0] * side
            z = j[1] - d[1] * back + rt[1] * side
            # Each head shows its group's light in the first phase until the traffic runs the signal.
            lit = "Green" if (arm in ("N", "S")) == (first_green(j) == "ns") else "Red"
            heads.append({"template": "city/traffic_light_" + lit.lower(), "name": arm, "position": vec(x, 0, z),
                          "euler": [0, heading_of(d), 0]})
            self.solids.append((r(x), r(z), 0.2, 0.2))
        return obj(signal_id(j), children=heads)

