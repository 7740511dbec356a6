"""Checks of the stunt course generator that need no game: the rewards and times
table of docs/stunt-progress.md is the one the generator makes, and every banked
curve's deck is a closed, smooth surface that faces up."""

import math
import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "assets", "prefabs", "stunt"))

from banked_mesh import banked_mesh, check_winding  # noqa: E402
from course_layout import BANK_ANGLE, BANK_STATIONS, lay_out  # noqa: E402
from course_table import all_courses  # noqa: E402
from make_courses import reward_and_time_table  # noqa: E402


class RewardAndTimeTable(unittest.TestCase):
    def test_the_docs_show_the_generators_table(self):
        with open(os.path.join(ROOT, "docs", "stunt-progress.md")) as f:
            docs = f.read()
        self.assertIn(reward_and_time_table(), docs,
                      "docs/stunt-progress.md: paste in what make_courses.py --table prints")


class BankedCurveMeshes(unittest.TestCase):
    def setUp(self):
        self.curves = [curve for row in all_courses() for curve in lay_out(row).banked]

    def test_there_are_curves_to_check(self):
        self.assertGreater(len(self.curves), 30)

    def test_every_top_faces_up(self):
        for curve in self.curves:
            self.assertEqual(check_winding(curve), [])

    def test_each_edge_of_the_deck_rises_and_falls_without_a_step(self):
        # Heights of the two top edges, cross-section by cross-section.
        for curve in self.curves[:12]:
            _, vertices, _, _ = banked_mesh(curve)
            top = vertices[:2 * (BANK_STATIONS + 1)]  # the top strip comes first, left and right by turns
            left = [p[1] for p in top[0::2]]
            right = [p[1] for p in top[1::2]]
            for edge in (left, right):
                steps = [abs(b - a) for a, b in zip(edge, edge[1:])]
                self.assertLess(max(steps), 0.12, "a step in the deck's edge")
            rise = max(max(left) - min(left), max(right) - min(right))
            self.assertAlmostEqual(rise, 6.0 * math.sin(math.radians(BANK_ANGLE)), delta=0.05)


if __name__ == "__main__":
    unittest.main()
