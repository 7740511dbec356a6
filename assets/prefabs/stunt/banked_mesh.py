"""The deck of a banked curve as one smooth mesh, which is also its collision mesh.

Cross-sections stand at BANK_STATIONS + 1 places round the quarter circle, each the flat
deck's width and thickness leaning into the curve by the curve's lean there; the top, the
bottom and the two sides are strips joining them, the two ends close it. Points are
relative to the curve's middle; every triangle is wound with its outside to the front, as
custom meshes are. The top carries the deck's texture along the curve: across its width
once (the road's edge lines at its edges), along it one repeat per width of length.
"""

import math

from course_layout import BANK_STATIONS, DECK_THICKNESS, DECK_TOP, DECK_WIDTH


def section(curve, t):
    """The four corners of the cross-section at share t: top left, top right, bottom left, bottom right."""
    x, z = curve.point(t)
    h = math.radians(curve.heading(t))
    right = (math.cos(h), -math.sin(h))
    lean = math.radians(curve.lean(t))
    # Across the leaning deck, and up from it; the inside of the curve (its centre's side) lies lower.
    across = (right[0] * math.cos(lean), -curve.side * math.sin(lean), right[1] * math.cos(lean))
    up = (right[0] * curve.side * math.sin(lean), math.cos(lean), right[1] * curve.side * math.sin(lean))

    def corner(a, depth):
        return (x + across[0] * a - up[0] * depth, DECK_TOP + across[1] * a - up[1] * depth,
                z + across[2] * a - up[2] * depth)

    half = DECK_WIDTH / 2
    return corner(-half, 0.0), corner(half, 0.0), corner(-half, DECK_THICKNESS), corner(half, DECK_THICKNESS)


class Strips:
    """Vertices, texture places and triangles as the mesh grows."""

    def __init__(self):
        self.vertices, self.uvs, self.triangles = [], [], []

    def add(self, point, uv):
        self.vertices.append(point)
        self.uvs.append(uv)
        return len(self.vertices) - 1

    def strip(self, rails, across_uv):
        """Quads between two rails of points (lists of equal length), the first rail on the left
        as seen from outside, running forward: the outside is to the front."""
        along = 0.0
        first = []
        for k, (a, b) in enumerate(zip(*rails)):
            if k:
                along += math.dist(rails[0][k - 1], a) / DECK_WIDTH
            first.append((self.add(a, (across_uv[0], along)), self.add(b, (across_uv[1], along))))
        for (a0, b0), (a1, b1) in zip(first, first[1:]):
            self.triangles += [a0, a1, b0, b0, a1, b1]

    def quad(self, a, b, c, d):
        """A quad a b c d going round clockwise as seen from outside."""
        i = [self.add(p, uv) for p, uv in zip((a, b, c, d), ((0, 0), (0, 1), (1, 1), (1, 0)))]
        self.triangles += [i[0], i[1], i[2], i[0], i[2], i[3]]


def banked_mesh(curve):
    """(middle, vertices, triangles, uvs): the curve's middle on the deck and the mesh round it."""
    sections = [section(curve, k / BANK_STATIONS) for k in range(BANK_STATIONS + 1)]
    mx, mz = curve.point(0.5)
    origin = (mx, DECK_TOP, mz)
    local = [[tuple(round(p[i] - origin[i], 4) for i in range(3)) for p in s] for s in sections]
    top_left, top_right, bottom_left, bottom_right = ([s[i] for s in local] for i in range(4))
    mesh = Strips()
    mesh.strip((top_left, top_right), (0.0, 1.0))
    mesh.strip((bottom_right, bottom_left), (1.0, 0.0))
    mesh.strip((bottom_left, top_left), (0.0, 0.1))
    mesh.strip((top_right, bottom_right), (0.1, 0.0))
    first, last = local[0], local[-1]
    mesh.quad(first[0], first[1], first[3], first[2])
    mesh.quad(last[0], last[2], last[3], last[1])
    return origin, mesh.vertices, mesh.triangles, mesh.uvs


def check_winding(curve):
    """Problems with the top of a curve's mesh: a triangle whose front does not face up."""
    _, vertices, triangles, _ = banked_mesh(curve)
    top_triangles = 2 * BANK_STATIONS
    problems = []
    for t in range(top_triangles):
        a, b, c = (vertices[i] for i in triangles[3 * t:3 * t + 3])
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        up = u[2] * v[0] - u[0] * v[2]  # the y of cross(u, v)
        if up <= 0:
            problems.append(f"top triangle {t} faces down")
    return problems

