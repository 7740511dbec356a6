"""The city generator's route checks refuse what a bus cannot drive, and pass every
level of the table; the lane network of the traffic holds together."""

import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "prefabs",
                                "city"))

import routes  # noqa: E402
from city_layout import CityMap  # noqa: E402
from city_life import PARKED_CARS, PEDESTRIANS, check_life  # noqa: E402
from city_stops import all_bays  # noqa: E402
from levels_table import LEVELS  # noqa: E402
from route_checks import check_route  # noqa: E402
from routes import RouteError, route_of  # noqa: E402
from traffic_lanes import LaneNetwork, check_network  # noqa: E402

CITY = CityMap()
LEVEL_ONE = ((0, 1), "E", ["N", "E", "stop Garden Lane", "N", "final City Hall"])


def level_one():
    return route_of(*LEVEL_ONE)


class RouteChecks(unittest.TestCase):
    def test_every_level_of_the_table_passes(self):
        for number, row in LEVELS.items():
            with self.subTest(level=number):
                self.assertEqual(check_route(route_of(*row[:3]), CITY.solids), [])

    def test_refuses_what_a_bus_cannot_drive(self):
        def tight_turn(route):
            saved = routes.TURN_RADIUS
            routes.TURN_RADIUS = 6.5     # the old crossing's curve
            try:
                return route_of(*LEVEL_ONE)
            finally:
                routes.TURN_RADIUS = saved

        def through_a_building(route):
            # A short cut across the block south-east of the junction (72, 144).
            k = route.targets[1][4] - 4
            route.points.insert(k, (100.0, 110.0))
            return route

        def stop_off_its_bay(route):
            kind, name, (x, z), heading, index, stop = route.targets[2]
            route.targets[2] = (kind, name, (x - 3.0, z), heading, index, stop)
            return route

        def checkpoint_beside_the_route(route):
            kind, name, (x, z), heading, index = route.targets[0]
            route.targets[0] = (kind, name, (x, z + 40.0), heading, index)
            return route

        cases = [
            ("turns on a", tight_turn),
            ("leaves the road", through_a_building),
            ("runs into", through_a_building),
            ("is not in a bay", stop_off_its_bay),
            ("Checkpoint1 at", checkpoint_beside_the_route),
        ]
        for words, spoil in cases:
            with self.subTest(words=words):
                problems = check_route(spoil(level_one()), CITY.solids)
                self.assertTrue(any(words in p for p in problems), problems)

    def test_refuses_a_route_the_streets_do_not_allow(self):
        cases = [
            ((0, 1), "E", ["N", "E", "stop Elm Street", "final City Hall"], "not on the street ahead"),
            ((0, 0), "N", ["W", "final Maple Road"], "no street leaves"),
            ((0, 1), "E", ["W", "final Garden Lane"], "cannot turn back"),
            ((0, 1), "E", ["N", "E", "stop Nowhere"], "no city stop"),
            ((0, 1), "E", ["N", "E", "stop Garden Lane"], "does not end at a final stop"),
            # The episodes' ends: the valet parks in the hotel's garage, a lay-by that is no stop.
            ((5, 2), "N", ["N", "W", "final Grand Hotel", "N", "valet Hotel Garage"], "straight after the hotel"),
            ((5, 2), "N", ["N", "W", "hotel Grand Hotel", "N", "final City Hall"], "not on the street ahead"),
            ((5, 2), "N", ["N", "W", "hotel Grand Hotel"], "does not end"),
            ((5, 2), "N", ["N", "W", "hotel Grand Hotel", "N", "stop Hotel Garage", "N", "final Arena Way"],
             "no bus stop"),
            ((5, 2), "N", ["N", "W", "hotel Grand Hotel", "N", "valet Hotel Parade"], "a bus stop"),
        ]
        for start, heading, steps, words in cases:
            with self.subTest(steps=steps):
                with self.assertRaises(RouteError) as raised:
                    route_of(start, heading, steps)
                self.assertIn(words, str(raised.exception))


class CityLife(unittest.TestCase):
    """The passers-by keep to the pavements and the parked cars to their lay-bys, clear of the routes."""

    def test_the_passers_by_and_the_parked_cars_keep_to_their_places(self):
        life = CITY.life
        self.assertEqual(len(life.strips), PEDESTRIANS)
        self.assertEqual(len(life.parked), PARKED_CARS)
        self.assertEqual(check_life(life, CITY.standing), [])

    def test_a_walk_off_its_pavement_or_a_car_in_the_way_is_found(self):
        def spoiled(change):
            life = copy.copy(CITY.life)
            life.strips, life.parked = list(life.strips), list(life.parked)
            change(life)
            return check_life(life, CITY.standing)

        def onto_the_road(life):
            s, a, b = life.strips[0]
            shift = (2.0 if a[0] < s.a[0] else -2.0, 0) if s.axis == "x" else (0, 2.0 if a[1] < s.a[1] else -2.0)
            life.strips[0] = (s, (a[0] + shift[0], a[1] + shift[1]), (b[0] + shift[0], b[1] + shift[1]))

        def into_a_bay(life):
            # A walk moved along its own street to where a stop's bay is cut into the pavement.
            for k, (seg, p, q) in enumerate(life.strips):
                d = seg.direction
                for bx, bz, _ in all_bays():
                    along = (bx - seg.a[0]) * d[0] + (bz - seg.a[1]) * d[1]
                    across = (bx - seg.a[0]) * d[1] - (bz - seg.a[1]) * d[0]
                    if seg.start < along < seg.end and 4.0 < abs(across) < 9.0:
                        side = 1 if across > 0 else -1
                        life.strips[k] = (seg, seg.point(along - 5, side * 6.0), seg.point(along + 5, side * 6.0))
                        return
            self.fail("no bay beside any walk's street")

        def car_on_a_street_light(life):
            light = next(x for x in CITY.standing if x[2] == 0.2 and x[3] == 0.2)
            life.parked[0] = (light[0], light[1], 0.9, 2.15)

        cases = [("off the pavement", onto_the_road), ("into a bay", into_a_bay),
                 ("stands in the way", car_on_a_street_light)]
        for words, change in cases:
            with self.subTest(words=words):
                problems = spoiled(change)
                self.assertTrue(any(words in p for p in problems), problems)

    def test_every_route_keeps_clear_of_them(self):
        life_only = CITY.life.solids
        for number, row in LEVELS.items():
            with self.subTest(level=number):
                problems = check_route(route_of(*row[:3]), life_only)
                self.assertEqual(problems, [])


class TrafficLanes(unittest.TestCase):
    def test_the_network_holds_together(self):
        self.assertEqual(check_network(LaneNetwork().build().network(), all_bays()), [])

    def test_a_break_or_a_lane_off_the_road_is_found(self):
        network = LaneNetwork().build().network()
        broken = copy.deepcopy(network)
        broken["lanes"][0]["points"][-1][0] += 3.0
        self.assertTrue(any("begins" in p for p in check_network(broken)))
        off = copy.deepcopy(network)
        off["lanes"][0]["points"][0][0] += 30.0
        self.assertTrue(any("leaves the road" in p for p in check_network(off)))
        unsignalled = copy.deepcopy(network)
        for lane in unsignalled["lanes"]:
            lane.pop("signal", None)
        self.assertTrue(any("without their signal" in p for p in check_network(unsignalled)))


if __name__ == "__main__":
    unittest.main()
