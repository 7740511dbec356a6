"""The shared city every level drives through (the template city/city_map): the
ground, the street network, the bays of the city's stops, the districts' blocks,
the street furniture, the traffic lights and the landmarks. Its `solids` are the
footprints the route checks keep the bus clear of. Its plan on the minimap's
layer lies under it all (minimap.py)."""

from city_common import *  # noqa: F401,F403
from city_life import CityLife
from city_stops import bay_scenery
from districts import Blocks, clock_tower
from minimap import city_plan
from street_furniture import Furniture
from street_scenery import street_network
from streets import ROUNDABOUT, ROUNDABOUT_ISLAND

CITY_SEED = 10


def ground():
    size = CITY_MAX - CITY_MIN + 300
    centre = (CITY_MIN + CITY_MAX) / 2
    return obj("Ground", [mesh("plane", (size, 1, size), "#ffffff", texture="grass", tiling=8.0, castShadows=False),
                          box_collider((size, 1, size), (0, -0.5, 0))], position=vec(centre, 0, centre))


class CityMap:
    def __init__(self):
        blocks = Blocks(CITY_SEED).build()
        furniture = Furniture().build()
        self.life = CityLife().build()
        # What stands in the city besides its life: the passers-by and parked cars keep clear of it.
        self.standing = blocks.solids + furniture.solids + [
            (ROUNDABOUT[0], ROUNDABOUT[1], ROUNDABOUT_ISLAND * 0.65, ROUNDABOUT_ISLAND * 0.65)]
        self.solids = self.standing + self.life.solids
        self.root = obj("CityRoot", children=[
            ground(),
            street_network(),
            bay_scenery(),
            obj("Blocks", children=blocks.objects),
            obj("StreetLights", children=furniture.lights),
            obj("Trees", children=furniture.trees),
            obj("Signals", children=furniture.signals),
            clock_tower(),
        ] + self.life.objects() + [
            city_plan(),
        ])
