"""The city's life: passers-by strolling the pavements and cars parked in lay-bys
along the streets of the garden suburb.

Each passer-by walks to and fro along a strip of pavement between the kerb and
the street lights (the PavementWalker component), clear of the junctions'
corners, of every bay and of the lay-bys. Each lay-by is cut into the pavement
beside the road, like the stops' bays but for two cars, clear of the stops and
of the junctions. Both list what they take up in `solids`, so the route checks
keep every level's route clear of them."""

import random

from city_common import *  # noqa: F401,F403
from city_stops import all_bays
from districts import CAR_COLOURS, district_of
from person import figure, walk_animator
from streets import right_of, road_half, segments, street_half

LIFE_SEED = 14
PEDESTRIANS = 45
PARKED_CARS = 35

WALK_FROM_KERB = (1.0, 1.8)   # the strips' lines, metres in from the kerb (street lights stand at 2.5)
WALK_HALF_WIDTH = 0.4     # a passer-by's half width
WALK_LENGTHS = (16.0, 30.0)
WALK_SPEEDS = (1.0, 1.5)
CORNER_CLEARANCE = 3.0    # metres kept from where the pavement turns round a junction's corner
BAY_CLEARANCE = 4.0       # and from the ends of a bay or lay-by

CAR_SPACING = 6.0         # metres a parked car takes in a lay-by
CARS_PER_LAYBY = 2
LAYBY_WIDTH = 2.4
LAYBY_FROM_KERB = 1.2     # a parked car's centre, metres in from the kerb

SHIRTS = ["#d1495b", "#2f5d8a", "#edae49", "#66a182", "#8e6c8a", "#f4f1de", "#3d405b", "#e07a5f", "#81b29a"]
TROUSERS = ["#2d3142", "#1d2129", "#4a4e69", "#5c4033", "#22333b", "#3a506b"]
SKINS = ["#e0b894", "#c68642", "#8d5524", "#f1c27d", "#ffdbac"]


def side_of(segment, side):
    """The pavement on `side` (-1 left, +1 right of the segment's heading) as (along_axis, blocks beside it)."""
    x, z = segment.point((segment.start + segment.end) / 2, side * (road_half(segment.axis, segment.line) + 8.0))
    i, j = int(x // BLOCK), int(z // BLOCK)
    if 0 <= i < 6 and 0 <= j < 6:
        return district_of(i, j)
    return None


class Stretch:
    """A free run of pavement along one side of a segment, from `a` to `b` metres along it."""

    def __init__(self, segment, side, a, b):
        self.segment, self.side, self.a, self.b = segment, side, a, b

    def length(self):
        return self.b - self.a


def taken_spans(segment, side, places, half_length):
    """The spans along a segment's side that the bays or lay-bys centred at `places` take up, with clearance."""
    d, rt = segment.direction, right_of(segment.direction)
    spans = []
    for place in places:
        px, pz = place[0] - segment.a[0], place[1] - segment.a[1]
        along = px * d[0] + pz * d[1]
        across = (px * rt[0] + pz * rt[1]) * side
        if 0 < across < street_half(segment.axis, segment.line) + 1.0:
            spans.append((along - half_length - BAY_CLEARANCE, along + half_length + BAY_CLEARANCE))
    return spans


def free_stretches(segment, side, places):
    """The runs of the side's pavement left between the corners and what `places` take up."""
    a, b = segment.start + CORNER_CLEARANCE, segment.end - CORNER_CLEARANCE
    cuts = sorted(taken_spans(segment, side, places, BAY_LENGTH / 2))
    out = []
    for c0, c1 in cuts:
        if c0 > a:
            out.append(Stretch(segment, side, a, min(c0, b)))
        a = max(a, c1)
    if b > a:
        out.append(Stretch(segment, side, a, b))
    return [s for s in out if s.length() > 1.0]


class CityLife:
    """Builds the lay-bys and their cars, then the passers-by; `objects` for the shared city, `solids` for the checks."""

    def __init__(self):
        self.random = random.Random(LIFE_SEED)
        self.solids = []
        self.laybys = []          # (x, z, heading) of each lay-by's centre, for the passers-by to keep clear of
        self.cars, self.people, self.surfaces = [], [], []
        self.strips = []          # each passer-by's walk: (segment, from (x, z), to (x, z))
        self.parked = []          # each parked car's footprint (x, z, half_x, half_z)

    def build(self):
        self.park_cars()
        self.walkers()
        return self

    def objects(self):
        return [obj("Laybys", children=self.surfaces), obj("ParkedCars", children=self.cars),
                obj("Pedestrians", children=self.people)]

    # --- the garden suburb's lay-bys ------------------------------------------------

    def park_cars(self):
        bays = all_bays()
        places = []
        for s in segments():
            if s.is_bridge() or s.axis == "x" and s.line == AVENUE_X:
                continue
            for side in (-1, 1):
                if side_of(s, side) != "R":
                    continue
                for stretch in free_stretches(s, side, bays):
                    places += self.laybys_along(stretch)
        self.random.shuffle(places)
        wanted = PARKED_CARS
        for stretch, along in places:
            if wanted <= 0:
                break
            cars = min(CARS_PER_LAYBY, wanted)
            self.layby(stretch, along, cars)
            wanted -= cars

    def laybys_along(self, stretch):
        """Centres along a stretch where a lay-by of two cars fits, a lay-by's length apart."""
        length = CARS_PER_LAYBY * CAR_SPACING
        out = []
        along = stretch.a + length / 2 + 1.0
        while along + length / 2 + 1.0 <= stretch.b:
            out.append((stretch, along))
            along += length + 9.0
        return out

    def layby(self, stretch, along, cars):
        s, side = stretch.segment, stretch.side
        half = road_half(s.axis, s.line)
        length = cars * CAR_SPACING
        centre = s.point(along, side * (half + LAYBY_FROM_KERB))
        yaw = heading_of(s.direction) + (0 if side > 0 else 180)
        name = "%s%d_%d_%d_%d" % (s.axis, int(s.line), int(s.a[0]), int(s.a[1]), side)
        self.surfaces.append(obj("Layby" + name, [mesh("box", (LAYBY_WIDTH, 0.065, length + 1.0), ASPHALT,
                                                       castShadows=False)],
                                 position=vec(centre[0], 0.0325, centre[1]), euler=[0, yaw, 0]))
        heading = s.heading if side > 0 else {"N": "S", "S": "N", "E": "W", "W": "E"}[s.heading]
        self.laybys.append((centre[0], centre[1], heading))
        for k in range(cars):
            at = along - length / 2 + CAR_SPACING * (k + 0.5)
            x, z = s.point(at, side * (half + LAYBY_FROM_KERB))
            self.cars.append({"template": "city/parked_car", "name": "Car%s_%d" % (name, k), "position": vec(x, 0, z),
                              "euler": [0, yaw, 0],
                              "set": {"Body:MeshRenderer.color": self.random.choice(CAR_COLOURS)}})
            half_x, half_z = (0.9, 2.15) if s.axis == "x" else (2.15, 0.9)
            self.solids.append((r(x), r(z), half_x, half_z))
            self.parked.append((x, z, half_x, half_z))

    # --- passers-by -----------------------------------------------------------------

    def walkers(self):
        places = all_bays() + self.laybys
        stretches = []
        for s in segments():
            if s.is_bridge():
                continue
            for side in (-1, 1):
                district = side_of(s, side)
                weight = 8 if district == "D" else 2 if district in ("O", "T", "H") else 1
                for stretch in free_stretches(s, side, places):
                    if stretch.length() >= WALK_LENGTHS[0]:
                        stretches += [stretch] * weight
        self.random.shuffle(stretches)
        used = {}
        for stretch in stretches:
            if len(self.people) >= PEDESTRIANS:
                break
            lane = used.get(id(stretch), 0)
            if lane >= len(WALK_FROM_KERB):
                continue
            used[id(stretch)] = lane + 1
            self.walker(stretch, WALK_FROM_KERB[lane])

    def walker(self, stretch, from_kerb):
        """A passer-by on its own line of the stretch (two on one stretch pass each other)."""
        s, side = stretch.segment, stretch.side
        length = min(self.random.uniform(*WALK_LENGTHS), stretch.length())
        a = self.random.uniform(stretch.a, stretch.b - length)
        offset = side * (road_half(s.axis, s.line) + from_kerb)
        x, z = s.point(a, offset)
        end = s.point(a + length, offset)
        k = len(self.people)
        self.people.append(obj("Pedestrian%d" % k, [
            walk_animator(),
            {"type": "PavementWalker", "length": r(length, 2), "speed": r(self.random.uniform(*WALK_SPEEDS), 2),
             "phase": r(self.random.random(), 3)},
        ], [figure(self.random.choice(SHIRTS), self.random.choice(TROUSERS), self.random.choice(SKINS),
                   hat=self.random.choice([None, None, None, "#3d405b", "#8c2f39"]))],
            position=vec(x, PAVEMENT_TOP, z), euler=[0, heading_of(s.direction), 0]))
        self.strips.append((s, (x, z), end))
        self.solids.append((r((x + end[0]) / 2), r((z + end[1]) / 2),
                            r(abs(end[0] - x) / 2 + WALK_HALF_WIDTH), r(abs(end[1] - z) / 2 + WALK_HALF_WIDTH)))


def check_life(life, standing):
    """The problems of the passers-by and the parked cars, as sentences: a walk that leaves its
    pavement (onto the road, into a bay or a lay-by) or runs into what stands there (`standing`:
    the footprints of everything else in the city), a parked car in the way of anything."""
    from route_checks import SolidIndex
    from streets import RoadSurface
    problems = []
    surface = RoadSurface(all_bays())
    index = SolidIndex(standing)
    laybys = SolidIndex([(x, z, hx + 0.3, hz + 0.3) for x, z, hx, hz in life.parked])
    for k, (s, a, b) in enumerate(life.strips):
        half = road_half(s.axis, s.line)
        length = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5
        steps = max(1, int(length))
        for n in range(steps + 1):
            x, z = a[0] + (b[0] - a[0]) * n / steps, a[1] + (b[1] - a[1]) * n / steps
            across = abs((x - s.a[0]) if s.axis == "x" else (z - s.a[1]))
            where = "Pedestrian%d at (%.1f, %.1f)" % (k, x, z)
            if not half + WALK_HALF_WIDTH <= across <= street_half(s.axis, s.line) - WALK_HALF_WIDTH:
                problems.append(where + " is off the pavement")
            elif surface.contains(x, z) or laybys.hit(x, z, WALK_HALF_WIDTH):
                problems.append(where + " walks into a bay or a lay-by")
            elif index.hit(x, z, WALK_HALF_WIDTH):
                problems.append(where + " walks into what stands at (%.1f, %.1f)" % index.hit(x, z, WALK_HALF_WIDTH)[:2])
            else:
                continue
            break
    for x, z, hx, hz in life.parked:
        for cx, cz in ((x - hx, z - hz), (x + hx, z + hz), (x - hx, z + hz), (x + hx, z - hz), (x, z)):
            if index.hit(cx, cz, 0.05) or surface.contains(cx, cz):
                problems.append("the car parked at (%.1f, %.1f) stands in the way" % (x, z))
                break
    return problems
