"""The streets, blocks and furniture shared by every level."""

import random

from small_city_common import *  # noqa: F401,F403
from small_city_props import BUILDING_HEIGHTS

class City:
    """The streets, blocks and furniture shared by every level, with room left for the route's stops."""

    def __init__(self, seed, bays):
        self.random = random.Random(seed)
        self.bays = bays          # (x, z) centres of lay-bys: no furniture there
        self.objects = []
        self.kerb_spots = []      # (x, z) of the cars parked at a kerb, which the traffic lanes pass

    def clear_of_bays(self, x, z, margin=12.0):
        return all(abs(x - bx) > margin or abs(z - bz) > margin for bx, bz in self.bays)

    def ground(self):
        size = CITY_MAX - CITY_MIN + 120
        centre = (CITY_MIN + CITY_MAX) / 2
        self.objects.append(obj("Ground", [mesh("plane", (size, 1, size), "#ffffff", texture="grass", tiling=8.0,
                                                castShadows=False),
                                           box_collider((size, 1, size), (0, -0.5, 0))], position=vec(centre, 0, centre)))

    def streets(self):
        pieces = []
        for line in GRID:
            for i, mid in enumerate(BLOCK_CENTRES):
                pieces.append({"template": "city/road_straight", "name": "StreetNS_%d_%d" % (int(line), i),
                               "position": vec(line, 0, mid)})
                pieces.append({"template": "city/road_straight", "name": "StreetEW_%d_%d" % (int(line), i),
                               "position": vec(mid, 0, line), "euler": [0, 90, 0]})
            for end, yaw in ((BLOCK_CENTRES[0] - STRAIGHT / 2, 180), (BLOCK_CENTRES[-1] + STRAIGHT / 2, 0)):
                pieces.append({"template": "city/road_end", "name": "EndNS_%d_%d" % (int(line), yaw),
                               "position": vec(line, 0, end), "euler": [0, yaw, 0]})
                pieces.append({"template": "city/road_end", "name": "EndEW_%d_%d" % (int(line), yaw),
                               "position": vec(end, 0, line), "euler": [0, yaw + 90, 0]})
        for x in GRID:
            for z in GRID:
                pieces.append({"template": "city/road_crossing", "name": "Crossing_%d_%d" % (int(x), int(z)),
                               "position": vec(x, 0, z)})
        self.objects.append(obj("Streets", children=pieces))

    def blocks(self):
        colours = ["#d9cbb4", "#c8b6a6", "#e3d5c1", "#b7c4cf", "#d6b49a", "#c9d3c0", "#e0c9a6", "#bfb8d6"]
        buildings, parked = [], []
        for bx in BLOCK_CENTRES:
            for bz in BLOCK_CENTRES:
                if (bx, bz) == CAR_PARK_BLOCK:
                    parked.extend(self.car_park(bx, bz))
                    continue
                for qx in (-1, 1):
                    for qz in (-1, 1):
                        height = self.random.choice(BUILDING_HEIGHTS)
                        # The door faces the street on the building's side of the block.
                        yaw = 180 if qz > 0 else 0
                        buildings.append({
                            "template": "city/building_%d" % height,
                            "name": "Building_%d_%d_%d%d" % (int(bx), int(bz), qx + 1, qz + 1),
                            "position": vec(bx + qx * 10.0, 0, bz + qz * 10.0), "euler": [0, yaw, 0],
                            "set": {"Walls:MeshRenderer.color": self.random.choice(colours)},
                        })
        self.objects.append(obj("Buildings", children=buildings))
        self.objects.append(obj("ParkedCars", children=parked))

    def car_park(self, bx, bz):
        cars = []
        colours = ["#b03030", "#2f5d8a", "#e8e4d8", "#333333", "#4f7f3a", "#d9a21b", "#7a7f88"]
        cars.append(obj("CarParkSurface", [mesh("box", (38, 0.03, 38), "#55585e", castShadows=False)],
                        position=vec(bx, 0.015, bz)))
        for row, z in enumerate((bz - 8, bz + 8)):
            for k in range(6):
                if self.random.random() < 0.25:
                    continue
                x = bx - 14 + k * 5.6
                cars.append({"template": "city/parked_car", "name": "CarParkCar_%d_%d" % (row, k),
                             "position": vec(x, 0, z), "euler": [0, 0 if row else 180, 0],
                             "set": {"Body:MeshRenderer.color": self.random.choice(colours)}})
        return cars

    def furniture(self):
        trees, lights = [], []
        for line in GRID:
            for mid in BLOCK_CENTRES:
                for side in (-1, 1):
                    across = line + side * (STREET_HALF - 1.2)
                    for along in (mid - 12.0, mid + 12.0):
                        for x, z, axis in ((across, along, "NS"), (along, across, "EW")):
                            if self.clear_of_bays(x, z):
                                trees.append({"template": "city/tree",
                                              "name": "Tree%s_%d_%d_%d" % (axis, int(line), int(along), side),
                                              "position": vec(x, 0, z)})
                    kerb = line + side * (ROAD_HALF + 0.8)
                    # The arm reaches over the road: local -x points at the road centre.
                    if self.clear_of_bays(kerb, mid, 10):
                        lights.append({"template": "city/street_light",
                                       "name": "LightNS_%d_%d_%d" % (int(line), int(mid), side),
                                       "position": vec(kerb, 0, mid), "euler": [0, 0 if side > 0 else 180, 0]})
                    if self.clear_of_bays(mid, kerb, 10):
                        lights.append({"template": "city/street_light",
                                       "name": "LightEW_%d_%d_%d" % (int(line), int(mid), side),
                                       "position": vec(mid, 0, kerb), "euler": [0, 90 if side > 0 else -90, 0]})
        self.objects.append(obj("Trees", children=trees))
        self.objects.append(obj("StreetLights", children=lights))

    def kerbside_cars(self, spots):
        cars = []
        for i, (x, z, yaw, colour) in enumerate(spots):
            self.kerb_spots.append((x, z))
            cars.append({"template": "city/parked_car", "name": "KerbCar%d" % i, "position": vec(x, 0, z),
                         "euler": [0, yaw, 0], "set": {"Body:MeshRenderer.color": colour}})
        self.objects.append(obj("KerbsideCars", children=cars))
