"""The districts of the city, block by block, and what stands in each block: the
towers of downtown, houses with gardens, the park with its lake, the harbour's
warehouses and cranes, the hotel, the old town, and the landmarks a player finds
the way by (the station, the stadium, the clock tower on the roundabout).

Every block filler also lists the footprints of what it builds (`solids`), so
that the route checks can refuse a route through a building."""

import random

from city_common import *  # noqa: F401,F403
from streets import ROUNDABOUT, street_half

# One letter a block, north row first: P park, O old town, S stadium, H hotel,
# R residential, D downtown, I harbour and industry, T the station.
DISTRICT_MAP = [
    "PPOOSS",
    "PPOOHH",
    "RRDDHH",
    "RRDDII",
    "RRDDII",
    "RRTTII",
]
DISTRICT_NAMES = {"P": "the park", "O": "the old town", "S": "the stadium", "H": "the hotel district",
                  "R": "the garden suburb", "D": "downtown", "I": "the harbour", "T": "the station"}

FACADES = ["#d9cbb4", "#c8b6a6", "#e3d5c1", "#b7c4cf", "#d6b49a", "#c9d3c0", "#e0c9a6", "#bfb8d6"]
TOWERS = ["#8fa3b8", "#a7b4c2", "#6f8299", "#b9c6d3", "#7d8d9e", "#c4ccd4"]
HOUSES = ["#f1e3c8", "#e8d2c0", "#dfe6ea", "#f3d9b1", "#e6e0d0", "#d8c8b8"]
ROOFS = ["#8c3b2e", "#6d4c41", "#5b5f66", "#7a3f2f"]
CAR_COLOURS = ["#b03030", "#2f5d8a", "#e8e4d8", "#333333", "#4f7f3a", "#d9a21b", "#7a7f88"]


def district_of(i, j):
    """District letter of block (i, j): i counts blocks east, j north, from the south-west corner."""
    return DISTRICT_MAP[len(DISTRICT_MAP) - 1 - j][i]


def block_bounds(i, j):
    """(xmin, xmax, zmin, zmax) of the block's ground inside its pavements."""
    x0, x1 = LINES[i], LINES[i + 1]
    z0, z1 = LINES[j], LINES[j + 1]
    return (x0 + street_half("x", x0), x1 - street_half("x", x1), z0 + STREET_HALF, z1 - STREET_HALF)


class Blocks:
    """Builds the blocks; `objects` are scene objects, `solids` the footprints (x, z, half_x, half_z)."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.objects = []
        self.solids = []

    def solid(self, x, z, half_x, half_z):
        self.solids.append((r(x), r(z), r(half_x), r(half_z)))

    def place(self, template, name, x, z, yaw=0, half=None, **extra):
        entry = {"template": template, "name": name, "position": vec(x, 0, z), "euler": [0, yaw, 0]}
        entry.update(extra)
        if half:
            hx, hz = half if yaw % 180 == 0 else (half[1], half[0])
            self.solid(x, z, hx, hz)
        return entry

    def build(self):
        for i in range(6):
            for j in range(6):
                letter = district_of(i, j)
                bounds = block_bounds(i, j)
                filler = FILLERS[letter]
                children = filler(self, i, j, bounds)
                self.objects.append(obj("Block_%d_%d" % (i, j), children=children))
        self.objects.append(harbour_water())
        return self

    # --- fillers -------------------------------------------------------------------

    def downtown(self, i, j, b):
        out = []
        cx, cz = (b[0] + b[1]) / 2, (b[2] + b[3]) / 2
        for qx in (-1, 1):
            for qz in (-1, 1):
                x, z = cx + qx * 11.0, cz + qz * 11.0
                if near_roundabout(x, z, 18):
                    continue          # a plaza by the roundabout, clear of a bus swinging wide
                height = self.random.choice((30, 40, 52, 64))
                out.append(self.tower("Tower_%d%d" % (qx + 1, qz + 1), x, z, 18.0, height,
                                      self.random.choice(TOWERS), 180 if qz > 0 else 0))
        return out

    def tower(self, name, x, z, size, height, colour, yaw):
        self.solid(x, z, size / 2, size / 2)
        return obj(name, [box_collider((size, height, size), (0, height / 2, 0))], [
            obj("Walls", [mesh("box", (size, height, size), colour, texture="windows", tiling=3.0)],
                position=vec(0, height / 2, 0)),
            obj("Crown", [mesh("box", (size * 0.7, 2.4, size * 0.7), "#4a5560")], position=vec(0, height + 1.2, 0)),
            obj("Lobby", [mesh("box", (size * 0.5, 4.0, 0.3), "#2b3440")], position=vec(0, 2.0, -size / 2 - 0.1)),
        ], position=vec(x, 0, z), euler=[0, yaw, 0])

    def old_town(self, i, j, b):
        out = []
        cx, cz = (b[0] + b[1]) / 2, (b[2] + b[3]) / 2
        for qx in (-1, 1):
            for qz in (-1, 1):
                x, z = cx + qx * 10.0, cz + qz * 10.0
                if near_roundabout(x, z, 12):
                    out.append(self.place("city/tree", "SquareTree%d%d" % (qx + 1, qz + 1), x, z, half=(0.4, 0.4)))
                    continue
                height = self.random.choice((9, 12, 15, 18))
                out.append(self.place("city/building_%d" % height, "House_%d%d" % (qx + 1, qz + 1), x, z,
                                      180 if qz > 0 else 0, half=(8.0, 8.0),
                                      set={"Walls:MeshRenderer.color": self.random.choice(FACADES)}))
        return out

    def residential(self, i, j, b):
        out = []
        xs = [b[0] + 9.0, (b[0] + b[1]) / 2, b[1] - 9.0]
        zs = [b[2] + 9.0, (b[2] + b[3]) / 2, b[3] - 9.0]
        out.append(obj("Gardens", [mesh("box", (b[1] - b[0], 0.02, b[3] - b[2]), "#6fa85a", castShadows=False)],
                       position=vec((b[0] + b[1]) / 2, 0.012, (b[2] + b[3]) / 2)))
        for a, x in enumerate(xs):
            for c, z in enumerate(zs):
                if a == 1 and c == 1:
                    out.append(self.place("city/tree", "GardenTree", x, z, half=(0.4, 0.4)))
                    continue
                yaw = 180 if c == 2 else 0
                out.append(self.place("city/house", "House_%d%d" % (a, c), x, z, yaw, half=(4.5, 4.0),
                                      set={"Walls:MeshRenderer.color": self.random.choice(HOUSES),
                                           "Roof:MeshRenderer.color": self.random.choice(ROOFS)}))
                out.append(self.place("city/tree", "Tree_%d%d" % (a, c), x + 5.5, z + (3.5 if c != 2 else -3.5),
                                      half=(0.4, 0.4)))
        return out

    def park(self, i, j, b):
        out = [obj("Lawn", [mesh("box", (b[1] - b[0], 0.02, b[3] - b[2]), "#5f9a4c", castShadows=False)],
                   position=vec((b[0] + b[1]) / 2, 0.012, (b[2] + b[3]) / 2))]
        cx, cz = (b[0] + b[1]) / 2, (b[2] + b[3]) / 2
        if j == 5 and i == 0:
            out.append(obj("Lake", [mesh("cylinder", (30, 0.03, 24), "#3f7fa8", castShadows=False)],
                           position=vec(cx, 0.02, cz)))
            self.solid(cx, cz, 14.0, 11.0)
        spots = 0
        while spots < 14:
            x = self.random.uniform(b[0] + 3, b[1] - 3)
            z = self.random.uniform(b[2] + 3, b[3] - 3)
            if j == 4 and abs(z - (LINES[4] + LINES[5]) / 2) < 7:
                continue          # the canal
            if j == 5 and i == 0 and ((x - cx) / 17) ** 2 + ((z - cz) / 14) ** 2 < 1:
                continue          # the lake
            if near_roundabout(x, z, 6):
                continue
            out.append(self.place("city/tree", "ParkTree%d" % spots, x, z, half=(0.4, 0.4)))
            spots += 1
        for k, (x, z) in enumerate(((cx - 8, b[2] + 4), (cx + 8, b[3] - 4))):
            out.append(self.place("city/bench", "Bench%d" % k, x, z, 0, half=(1.0, 0.4)))
        return out

    def harbour(self, i, j, b):
        out = [obj("Yard", [mesh("box", (b[1] - b[0], 0.02, b[3] - b[2]), "#6d6a66", castShadows=False)],
                   position=vec((b[0] + b[1]) / 2, 0.012, (b[2] + b[3]) / 2))]
        cx, cz = (b[0] + b[1]) / 2, (b[2] + b[3]) / 2
        out.append(self.place("city/warehouse", "Warehouse", cx, cz + 10, 0, half=(17.0, 9.0),
                              set={"Walls:MeshRenderer.color": self.random.choice(("#a34f3c", "#5e7d8c", "#8a8f5a"))}))
        for k in range(5):
            colour = self.random.choice(("#c0392b", "#2471a3", "#d68910", "#229954", "#7d3c98"))
            x = b[0] + 6 + k * 7.5
            out.append(self.place("city/container", "Container%d" % k, x, cz - 12, 90, half=(3.2, 1.4),
                                  set={"Box:MeshRenderer.color": colour}))
        if i == 5:
            out.append(crane(b[1] - 4, cz))
            self.solid(b[1] - 4, cz, 2.5, 2.5)
        return out

    def hotel(self, i, j, b):
        if (i, j) == HOTEL_BLOCK:
            return self.hotel_building(b)
        return self.old_town(i, j, b)

    def hotel_building(self, b):
        """The hotel: a tall slab facing its own street, with a canopy over the entrance and a
        garden court behind; its guests' bay is on the street in front (a city bay)."""
        cx, cz = (b[0] + b[1]) / 2, (b[2] + b[3]) / 2
        x, z = cx, b[2] + 14.0
        self.solid(x, z, 19.0, 8.0)
        out = [obj("Hotel", [box_collider((38, 36, 16), (0, 18, 0))], [
            obj("Walls", [mesh("box", (38, 36, 16), "#efe6d2", texture="windows", tiling=3.0)], position=vec(0, 18, 0)),
            obj("Roof", [mesh("box", (39, 1.0, 17), "#7b2d26")], position=vec(0, 36.5, 0)),
            obj("Sign", [mesh("box", (14, 3.0, 0.4), "#c9302c", unlit=True)], position=vec(0, 31, -8.3)),
            obj("SignText", [mesh("box", (12, 1.6, 0.45), "#ffd27a", unlit=True)], position=vec(0, 31, -8.35)),
            obj("Canopy", [mesh("box", (10, 0.4, 5), "#7b2d26")], position=vec(0, 3.6, -10.5)),
            obj("Door", [mesh("box", (4, 3.2, 0.3), "#2b2b2b")], position=vec(0, 1.6, -8.1)),
        ], position=vec(x, 0, z))]
        out.append(obj("HotelCourt", [mesh("box", (40, 0.02, 20), "#6fa85a", castShadows=False)],
                       position=vec(cx, 0.012, b[3] - 12)))
        for k in range(4):
            out.append(self.place("city/tree", "CourtTree%d" % k, cx - 15 + 10 * k, b[3] - 10, half=(0.4, 0.4)))
        return out

    def stadium(self, i, j, b):
        if i != 4:
            return self.stadium_car_park(b)
        # The stadium stands over the two blocks' shared street's far side: it sits in block (4, 5).
        cx, cz = (b[0] + b[1]) / 2, (b[2] + b[3]) / 2
        self.solid(cx, cz, 23.0, 23.0)
        stands = [obj("Pitch", [mesh("box", (30, 0.05, 22), "#3f9b3f", castShadows=False)], position=vec(0, 0.03, 0))]
        for k, (x, z, sx, sz) in enumerate(((0, 16, 44, 8), (0, -16, 44, 8), (19, 0, 8, 24), (-19, 0, 8, 24))):
            stands.append(obj("Stand%d" % k, [mesh("box", (sx, 12, sz), "#d0d4da", texture="windows", tiling=4.0)],
                              position=vec(x, 6, z)))
            stands.append(obj("StandRoof%d" % k, [mesh("box", (sx + 1, 0.6, sz + 1), "#c0392b")], position=vec(x, 12.3, z)))
        for k, (x, z) in enumerate(((21, 17), (-21, 17), (21, -17), (-21, -17))):
            stands.append(obj("Floodlight%d" % k, [mesh("box", (0.6, 24, 0.6), "#6c757d")], position=vec(x, 12, z)))
            stands.append(obj("FloodLamp%d" % k, [mesh("box", (3, 1.5, 0.6), "#fff6d5", unlit=True)],
                              position=vec(x, 24.5, z)))
        return [obj("Stadium", [box_collider((46, 12, 46), (0, 6, 0))], stands, position=vec(cx, 0, cz))]

    def stadium_car_park(self, b):
        out = [obj("CarPark", [mesh("box", (b[1] - b[0], 0.02, b[3] - b[2]), "#55585e", castShadows=False)],
                   position=vec((b[0] + b[1]) / 2, 0.012, (b[2] + b[3]) / 2))]
        for row, z in enumerate((b[2] + 10, b[2] + 24, b[3] - 10)):
            for k in range(7):
                if self.random.random() < 0.3:
                    continue
                x = b[0] + 6 + k * 5.6
                out.append(self.place("city/parked_car", "Car%d_%d" % (row, k), x, z, 0 if row % 2 else 180,
                                      half=(0.9, 2.2), set={"Body:MeshRenderer.color": self.random.choice(CAR_COLOURS)}))
        return out

    def station(self, i, j, b):
        cx, cz = (b[0] + b[1]) / 2, (b[2] + b[3]) / 2
        if i == 2:
            # The station hall faces the avenue's south end.
            self.solid(cx + 2, cz, 20.0, 12.0)
            return [obj("Station", [box_collider((40, 14, 24), (0, 7, 0))], [
                obj("Hall", [mesh("box", (40, 14, 24), "#c2a37a", texture="windows", tiling=4.0)], position=vec(0, 7, 0)),
                obj("Vault", [mesh("cylinder", (24, 40, 24), "#7d8a96")], position=vec(0, 14, 0), euler=[0, 0, 90]),
                obj("ClockFace", [mesh("cylinder", (5, 0.3, 5), "#f8f4e8", unlit=True)], position=vec(20.2, 11, 0),
                    euler=[0, 0, 90]),
                obj("Entrance", [mesh("box", (0.4, 5, 10), "#3b2f2a")], position=vec(20.2, 2.5, 0)),
            ], position=vec(cx + 2, 0, cz))]
        out = [obj("Platforms", [mesh("box", (b[1] - b[0], 0.8, 8), "#9a9a9a")], position=vec(cx, 0.4, cz + 8))]
        self.solid(cx, cz + 8, (b[1] - b[0]) / 2, 4.0)
        out.append(obj("PlatformRoof", [mesh("box", (b[1] - b[0] - 4, 0.3, 9), "#3c6e71")], position=vec(cx, 4.5, cz + 8)))
        for k in range(3):
            out.append(obj("Carriage%d" % k, [mesh("box", (12, 3.2, 2.8), "#b23a48")],
                           position=vec(b[0] + 8 + 13 * k, 1.6, cz - 2)))
        self.solid(cx, cz - 2, (b[1] - b[0]) / 2 - 2, 1.4)
        return out


FILLERS = {"D": Blocks.downtown, "O": Blocks.old_town, "R": Blocks.residential, "P": Blocks.park,
           "I": Blocks.harbour, "H": Blocks.hotel, "S": Blocks.stadium, "T": Blocks.station}
HOTEL_BLOCK = (4, 4)


def near_roundabout(x, z, margin):
    return math.hypot(x - ROUNDABOUT[0], z - ROUNDABOUT[1]) < 22.0 + margin


def crane(x, z):
    return obj("Crane", [box_collider((4, 30, 4), (0, 15, 0))], [
        obj("Tower", [mesh("box", (1.6, 30, 1.6), "#e0a526")], position=vec(0, 15, 0)),
        obj("Jib", [mesh("box", (1.2, 1.2, 34), "#e0a526")], position=vec(0, 30, -8)),
        obj("Cab", [mesh("box", (2.4, 2.4, 2.4), "#34495e")], position=vec(0, 28.5, 0)),
        obj("Hook", [mesh("box", (0.2, 12, 0.2), "#2c3e50")], position=vec(0, 23, -20)),
    ], position=vec(x, 0, z))


def harbour_water():
    """The sea beyond the harbour's quay, east of the city."""
    x = CITY_MAX + STREET_HALF + 60
    return obj("Harbour", children=[
        obj("Sea", [mesh("box", (120, 0.04, 3 * BLOCK), "#2e6f95", castShadows=False)],
            position=vec(x, 0.02, LINES[0] + 1.5 * BLOCK)),
        obj("Quay", [mesh("box", (1.0, 1.0, 3 * BLOCK), "#8d8a84"), box_collider((1.0, 1.0, 3 * BLOCK))],
            position=vec(CITY_MAX + STREET_HALF + 0.5, 0.5, LINES[0] + 1.5 * BLOCK)),
    ])


def clock_tower():
    """The clock tower on the roundabout's island."""
    x, z = ROUNDABOUT
    return obj("ClockTower", [box_collider((4, 22, 4), (0, 11, 0))], [
        obj("Shaft", [mesh("box", (4, 20, 4), "#b9a88f", texture="pavement", tiling=2.0)], position=vec(0, 10, 0)),
        obj("Top", [mesh("wedge", (5, 4, 5), "#56606b")], position=vec(0, 22, 0)),
        obj("ClockN", [mesh("cylinder", (3, 0.2, 3), "#f8f4e8", unlit=True)], position=vec(0, 17, 2.1), euler=[90, 0, 0]),
        obj("ClockS", [mesh("cylinder", (3, 0.2, 3), "#f8f4e8", unlit=True)], position=vec(0, 17, -2.1), euler=[90, 0, 0]),
        obj("ClockE", [mesh("cylinder", (3, 0.2, 3), "#f8f4e8", unlit=True)], position=vec(2.1, 17, 0), euler=[0, 0, 90]),
        obj("ClockW", [mesh("cylinder", (3, 0.2, 3), "#f8f4e8", unlit=True)], position=vec(-2.1, 17, 0), euler=[0, 0, 90]),
    ], position=vec(x, 0.2, z))

