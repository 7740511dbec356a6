"""Turns a row of the course table into the pieces of an elevated track.

The track starts at the origin heading +z, DECK_TOP metres above the water,
where the vehicle stands. A cursor walks along it: between straight decks
come the features: jumps (a boost zone on the run-up, a ramp, open air, a
landing deck with a heading zone that squares the vehicle up and a release
zone), narrow bridges, rows of barriers to crash through, nitro pickups,
grip-off zones and turns (a corner square whose heading zone turns the
vehicle a right angle, a leg across, and a corner back; on harder courses
some turns are banked quarter circles instead, driven round without a
heading zone). Checkpoints sit on
straight decks, the first soon after the start and then at most
CHECKPOINT_SPACING metres apart; the finish zone lies on the last deck. The
line the autopilot drives, with its wanted speeds, follows the middle of the
track.

Headings are degrees about the vertical: 0 runs along +z, 90 along +x, -90
along -x.
"""

import math
import random

DECK_TOP = 8.0          # m above the water
DECK_WIDTH = 12.0
DECK_THICKNESS = 1.0
RAMP_LENGTH = 10.0
RAMP_RISE = 1.6
RUN_UP = 30.0           # m of deck before a ramp, the boost zone at its start
LANDING = 40.0          # m of deck after the gap
CORNER = 16.0           # side of a corner square
CORNER_APPROACH = 24.0  # m of deck before a corner, where the vehicle slows
BANK_RADIUS = 30.0      # m, middle of the deck of a banked quarter circle
BANK_STATIONS = 24      # cross-sections of a banked quarter circle's deck, for its mesh
BANK_WAYPOINTS = 9      # points of the autopilot's line round it
# Degrees the deck leans into the curve in its middle. The lean grows and falls again within the
# quarter circle, so the deck twists on the way; at 8 degrees and more a stiff car lifts a wheel
# where it twists most.
BANK_ANGLE = 6.0
START_DECK = 70.0
FINISH_DECK = 70.0
FIRST_CHECKPOINT = 30.0
CHECKPOINT_SPACING = 240.0
MIN_STRAIGHT = 24.0

# Wanted speeds of the autopilot, m/s.
CRUISE = 24.0
JUMP_SPEED = 30.0
LANDING_SPEED = 22.0
BRIDGE_SPEED = 14.0
BARRIER_SPEED = 13.0
CORNER_SPEED = 9.0
BANK_SPEED = 13.0
FINISH_SPEED = 14.0

HEADING_TAGS = {0: "CarRotationChange", 90: "CarRotationChangeLevel", -90: "CarStraght"}


class Cursor:
    """Where the track has got to, and which way it runs."""

    def __init__(self, x=0.0, z=0.0, heading=0):
        self.x, self.z, self.heading = x, z, heading

    def forward(self):
        h = math.radians(self.heading)
        return math.sin(h), math.cos(h)

    def right(self):
        h = math.radians(self.heading)
        return math.cos(h), -math.sin(h)

    def point(self, ahead, aside=0.0):
        fx, fz = self.forward()
        rx, rz = self.right()
        return self.x + fx * ahead + rx * aside, self.z + fz * ahead + rz * aside

    def advance(self, distance):
        self.x, self.z = self.point(distance)


class Course:
    """What a layout produces: pieces by kind, the route, checkpoints."""

    def __init__(self):
        self.decks = []        # (x, z, heading, length, width), centres
        self.ramps = []        # (x, z, heading, length), rising along the heading
        self.banked = []       # BankedCurve, one per banked quarter circle
        self.zones = []        # (kind, x, z, heading, tag)
        self.checkpoint_spots = []   # (distance along the track, x, z, heading) on plain decks
        self.checkpoints = []        # (x, z, heading)
        self.route = []        # (x, z, wanted speed)
        self.finish = (0.0, 0.0, 0)
        self.distance = 0.0    # m along the track so far
        self.jump_count = 0

    def deck(self, cursor, length, width=DECK_WIDTH):
        x, z = cursor.point(length / 2)
        self.decks.append((x, z, cursor.heading, length, width))
        cursor.advance(length)
        self.distance += length

    def zone(self, kind, cursor, ahead, tag=None):
        x, z = cursor.point(ahead)
        self.zones.append((kind, x, z, cursor.heading, tag))

    def waypoint(self, cursor, speed, ahead=0.0):
        x, z = cursor.point(ahead)
        self.route.append((x, z, speed))

    def bounds(self):
        points = [(d[0], d[1]) for d in self.decks] + [p for curve in self.banked for p in curve.middle_line()]
        xs = [p[0] for p in points]
        zs = [p[1] for p in points]
        return min(xs), max(xs), min(zs), max(zs)


class BankedCurve:
    """A quarter circle of deck leaning into the curve, round a centre on the side it turns to.

    The lean grows from nothing at its ends, where it meets the flat decks, to BANK_ANGLE in
    its middle, smoothly (sin squared), so no wheel ever meets a step."""

    def __init__(self, cx, cz, start, turn):
        self.cx, self.cz, self.start, self.turn = cx, cz, start, turn
        self.side = 1 if turn > 0 else -1  # +90 turns to the right, round a centre on the right

    def heading(self, t):
        return self.start + self.turn * t

    def lean(self, t):
        return BANK_ANGLE * math.sin(math.pi * t) ** 2

    def point(self, t):
        """The middle of the deck at share t (0 .. 1) of the way round."""
        return Cursor(self.cx, self.cz, self.heading(t)).point(0.0, -self.side * BANK_RADIUS)

    def middle_line(self, stations=BANK_STATIONS):
        return [self.point(k / stations) for k in range(stations + 1)]

    def length(self):
        return BANK_RADIUS * math.radians(abs(self.turn))


def feature_list(row, rng):
    features = ["jump"] * row["jumps"] + ["bridge"] * row["bridges"] + ["barrier"] * row["barriers"]
    features += ["nitro"] * row["nitro"] + ["gripoff"] * row["grip_off"] + ["turn"] * row["turns"]
    rng.shuffle(features)
    return features


def feature_length(kind, row):
    if kind == "jump":
        return RUN_UP + RAMP_LENGTH + row["gap"] + LANDING
    if kind == "bridge":
        return 36.0 + 4.0 * row["bridges"]
    if kind == "turn":  # as a pair of flat corners; a banked pair is about as long
        return 2 * (CORNER_APPROACH + CORNER) + turn_leg(row)
    return 16.0


def turn_leg(row):
    return 50.0 + 2.0 * row["turns"]


def lay_out(row):
    rng = random.Random(row["seed"])
    features = feature_list(row, rng)
    course = Course()
    cursor = Cursor(0.0, -10.0, 0)
    fixed = START_DECK + FINISH_DECK + sum(feature_length(f, row) for f in features)
    straight = max(MIN_STRAIGHT, (row["length"] - fixed) / (len(features) + 1))
    course.waypoint(cursor, CRUISE)
    add_straight(course, cursor, START_DECK + 10.0)
    turns = 0
    for kind in features:
        add_straight(course, cursor, straight * rng.uniform(0.8, 1.2))
        if kind == "turn":
            turns += 1
            add_turn(course, cursor, row, 90 if turns % 2 else -90, banked=turns <= row["banked_turns"])
        else:
            FEATURES[kind](course, cursor, row)
    add_straight(course, cursor, straight)
    add_finish(course, cursor)
    place_checkpoints(course)
    return course


def add_straight(course, cursor, length):
    if length >= 20.0:
        x, z = cursor.point(length / 2)
        course.checkpoint_spots.append((course.distance + length / 2, x, z, cursor.heading))
    course.deck(cursor, length)
    course.waypoint(cursor, CRUISE)


def add_jump(course, cursor, row):
    course.jump_count += 1
    course.zone("boost", cursor, 2.0)
    course.deck(cursor, RUN_UP)
    course.waypoint(cursor, JUMP_SPEED)
    x, z = cursor.point(RAMP_LENGTH / 2)
    course.ramps.append((x, z, cursor.heading, RAMP_LENGTH))
    cursor.advance(RAMP_LENGTH)
    course.waypoint(cursor, JUMP_SPEED)
    if course.jump_count % row["stunt_every"] == 0:
        course.zone("stunt", cursor, -1.0)
    cursor.advance(row["gap"])
    course.distance += RAMP_LENGTH + row["gap"]
    course.zone("heading", cursor, 20.0, HEADING_TAGS[cursor.heading])
    course.zone("release", cursor, 26.0)
    course.waypoint(cursor, LANDING_SPEED, 8.0)
    course.deck(cursor, LANDING)
    course.waypoint(cursor, CRUISE)


def add_bridge(course, cursor, row):
    course.waypoint(cursor, BRIDGE_SPEED)
    course.deck(cursor, feature_length("bridge", row), row["bridge_width"])
    course.waypoint(cursor, BRIDGE_SPEED)


def marker_feature(kind):
    """A short deck with one zone in its middle: a barrier row, a nitro pickup, a grip-off zone."""
    def add(course, cursor, row):
        length = feature_length(kind, row)
        course.zone(kind, cursor, length / 2)
        if kind == "barrier":
            course.waypoint(cursor, BARRIER_SPEED, length / 2 - 6.0)
        course.deck(cursor, length)
        course.waypoint(cursor, BARRIER_SPEED + 4.0 if kind == "barrier" else CRUISE)
    return add


def add_corner(course, cursor, turn):
    """A square the track turns on: its heading zone snaps the vehicle to the new heading."""
    course.deck(cursor, CORNER_APPROACH)
    course.waypoint(cursor, CORNER_SPEED)
    cursor.advance(CORNER / 2)
    x, z = cursor.x, cursor.z
    course.decks.append((x, z, cursor.heading, CORNER, CORNER))
    cursor.advance(-CORNER / 2 + 3.0)
    new_heading = cursor.heading + turn
    course.zones.append(("heading", cursor.x, cursor.z, cursor.heading, HEADING_TAGS[new_heading]))
    cursor.x, cursor.z, cursor.heading = x, z, new_heading
    course.waypoint(cursor, CORNER_SPEED)
    cursor.advance(CORNER / 2)
    course.distance += CORNER


def add_banked_corner(course, cursor, turn):
    """A banked quarter circle, driven round at speed without a heading zone."""
    course.deck(cursor, CORNER_APPROACH)
    course.waypoint(cursor, BANK_SPEED)
    side = 1 if turn > 0 else -1  # +90 turns to the right
    cx, cz = cursor.point(0.0, side * BANK_RADIUS)
    curve = BankedCurve(cx, cz, cursor.heading, turn)
    course.banked.append(curve)
    for k in range(BANK_WAYPOINTS):
        x, z = curve.point((k + 0.5) / BANK_WAYPOINTS)
        course.route.append((x, z, BANK_SPEED))
    cursor.x, cursor.z = curve.point(1.0)
    cursor.heading = curve.heading(1.0)
    course.waypoint(cursor, BANK_SPEED)
    course.distance += curve.length()


def add_turn(course, cursor, row, turn, banked=False):
    corner = add_banked_corner if banked else add_corner
    corner(course, cursor, turn)
    add_straight(course, cursor, turn_leg(row))
    corner(course, cursor, -turn)


FEATURES = {"jump": add_jump, "bridge": add_bridge, "barrier": marker_feature("barrier"),
            "nitro": marker_feature("nitro"), "gripoff": marker_feature("gripoff")}


def add_finish(course, cursor):
    x, z = cursor.point(20.0)
    course.finish = (x, z, cursor.heading)
    course.waypoint(cursor, FINISH_SPEED, 20.0)
    course.deck(cursor, FINISH_DECK)
    course.waypoint(cursor, FINISH_SPEED)


def place_checkpoints(course):
    """The first soon after the start, then the last spot before the spacing runs out."""
    course.checkpoints = [(0.0, FIRST_CHECKPOINT, 0)]  # on the start deck
    finish_distance = course.distance - FINISH_DECK + 20.0
    spots = [s for s in course.checkpoint_spots if FIRST_CHECKPOINT + 20.0 < s[0] < finish_distance - 20.0]
    last = FIRST_CHECKPOINT
    for i, spot in enumerate(spots):
        following = spots[i + 1][0] if i + 1 < len(spots) else finish_distance
        if following - last > CHECKPOINT_SPACING:
            course.checkpoints.append(spot[1:])
            last = spot[0]


def estimated_seconds(course):
    """Driving time at the route's speeds, a little slower than wanted, plus the slow motion of stunt zones."""
    seconds = 0.0
    for (x0, z0, v0), (x1, z1, v1) in zip(course.route, course.route[1:]):
        seconds += math.hypot(x1 - x0, z1 - z0) / (0.6 * (v0 + v1) / 2)
    stunts = sum(1 for zone in course.zones if zone[0] == "stunt")
    return seconds + 6.0 * stunts


def level_time(course):
    return int(math.ceil((estimated_seconds(course) * 1.6 + 20.0) / 5.0) * 5)
