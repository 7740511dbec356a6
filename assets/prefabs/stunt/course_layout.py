"""Turns a row of the course table into the pieces of an elevated track.

The track runs along +z at DECK_TOP metres above the water, starting at
z = 0 where the vehicle stands. Between straight decks come the features:
jumps (a boost zone on the run-up, a ramp, open air, a landing deck with a
heading zone that squares the vehicle up and a release zone), narrow
bridges, rows of barriers to crash through, nitro pickups and grip-off
zones. Checkpoints sit on straight decks, the first soon after the start and
then at most CHECKPOINT_SPACING metres apart; the finish zone lies on the
last deck. The line the autopilot drives, with its wanted speeds, follows
the middle of the track.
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
FINISH_SPEED = 14.0


class Course:
    """What a layout produces: pieces by kind, the route, checkpoints."""

    def __init__(self):
        self.decks = []        # (z0, z1, width)
        self.ramps = []        # (z0, z1) ramp rising to its far end
        self.zones = []        # (kind, z, extra) kind: boost, release, gripoff, heading, stunt, nitro, barrier
        self.checkpoint_spots = []   # z on plain decks where a checkpoint may stand
        self.checkpoints = []
        self.route = []        # (z, wanted speed)
        self.finish_z = 0.0
        self.end_z = 0.0
        self.jump_count = 0


def feature_list(row, rng):
    features = ["jump"] * row["jumps"] + ["bridge"] * row["bridges"] + ["barrier"] * row["barriers"]
    features += ["nitro"] * row["nitro"] + ["gripoff"] * row["grip_off"]
    rng.shuffle(features)
    return features


def feature_length(kind, row):
    if kind == "jump":
        return RUN_UP + RAMP_LENGTH + row["gap"] + LANDING
    if kind == "bridge":
        return 36.0 + 4.0 * row["bridges"]
    return 16.0


def lay_out(row):
    rng = random.Random(row["seed"])
    features = feature_list(row, rng)
    course = Course()
    fixed = START_DECK + FINISH_DECK + sum(feature_length(f, row) for f in features)
    straight = max(MIN_STRAIGHT, (row["length"] - fixed) / (len(features) + 1))
    z = -10.0
    course.route.append((z, CRUISE))
    z = add_straight(course, z, START_DECK + 10.0)
    for kind in features:
        z = add_straight(course, z, straight * rng.uniform(0.8, 1.2))
        z = FEATURES[kind](course, z, row)
    z = add_straight(course, z, straight)
    add_finish(course, z)
    place_checkpoints(course)
    return course


def add_straight(course, z, length):
    course.decks.append((z, z + length, DECK_WIDTH))
    if length >= 20.0:
        course.checkpoint_spots.append(z + length / 2)
    course.route.append((z + length, CRUISE))
    return z + length


def add_jump(course, z, row):
    course.jump_count += 1
    course.decks.append((z, z + RUN_UP, DECK_WIDTH))
    course.zones.append(("boost", z + 2.0, None))
    course.route.append((z + RUN_UP, JUMP_SPEED))
    lip = z + RUN_UP + RAMP_LENGTH
    course.ramps.append((z + RUN_UP, lip))
    course.route.append((lip, JUMP_SPEED))
    if course.jump_count % row["stunt_every"] == 0:
        course.zones.append(("stunt", lip - 1.0, None))
    landing = lip + row["gap"]
    course.decks.append((landing, landing + LANDING, DECK_WIDTH))
    course.zones.append(("heading", landing + 20.0, None))
    course.zones.append(("release", landing + 26.0, None))
    course.route.append((landing + 8.0, LANDING_SPEED))
    course.route.append((landing + LANDING, CRUISE))
    return landing + LANDING


def add_bridge(course, z, row):
    length = feature_length("bridge", row)
    course.decks.append((z, z + length, row["bridge_width"]))
    course.route.append((z, BRIDGE_SPEED))
    course.route.append((z + length, BRIDGE_SPEED))
    return z + length


def marker_feature(kind):
    """A short deck with one zone in its middle: a barrier row, a nitro pickup, a grip-off zone."""
    def add(course, z, row):
        length = feature_length(kind, row)
        course.decks.append((z, z + length, DECK_WIDTH))
        course.zones.append((kind, z + length / 2, None))
        if kind == "barrier":
            course.route.append((z + length / 2 - 6.0, BARRIER_SPEED))
            course.route.append((z + length, BARRIER_SPEED + 4.0))
        else:
            course.route.append((z + length, CRUISE))
        return z + length
    return add


FEATURES = {"jump": add_jump, "bridge": add_bridge, "barrier": marker_feature("barrier"),
            "nitro": marker_feature("nitro"), "gripoff": marker_feature("gripoff")}


def add_finish(course, z):
    course.decks.append((z, z + FINISH_DECK, DECK_WIDTH))
    course.finish_z = z + 20.0
    course.end_z = z + FINISH_DECK
    course.route.append((course.finish_z, FINISH_SPEED))
    course.route.append((course.end_z, FINISH_SPEED))


def place_checkpoints(course):
    """The first soon after the start, then the last spot before the spacing runs out."""
    course.checkpoints = [FIRST_CHECKPOINT]
    spots = sorted(s for s in course.checkpoint_spots if FIRST_CHECKPOINT + 20.0 < s < course.finish_z - 20.0)
    last = FIRST_CHECKPOINT
    for i, spot in enumerate(spots):
        following = spots[i + 1] if i + 1 < len(spots) else course.finish_z
        if following - last > CHECKPOINT_SPACING:
            course.checkpoints.append(spot)
            last = spot


def estimated_seconds(course):
    """Driving time at the route's speeds, a little slower than wanted, plus the slow motion of stunt zones."""
    seconds = 0.0
    for (z0, v0), (z1, v1) in zip(course.route, course.route[1:]):
        seconds += (z1 - z0) / (0.6 * (v0 + v1) / 2)
    stunts = sum(1 for kind, _, _ in course.zones if kind == "stunt")
    return seconds + 6.0 * stunts


def level_time(course):
    return int(math.ceil((estimated_seconds(course) * 1.6 + 20.0) / 5.0) * 5)
